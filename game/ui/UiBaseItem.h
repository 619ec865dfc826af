#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Canvas;
} // namespace platform

namespace game::ui {

class UiBaseItem;
class UiItemHideStateMachineBehaviour;
class UiItemShowStateMachineBehaviour;

using UiItemCallback = Callback<UiBaseItem*>;

/// Base of every screen and popup. Its object also carries a canvas, a canvas group, and an animator whose show and
/// hide states move the item through its life. Every override calls the base.
class UiBaseItem : public Component {
public:
    /// Runs before every showing.
    virtual void Initialize(const UiItemCallback& initializeCallback);
    /// Runs at the start of every hiding.
    virtual void Deinitialize(const UiItemCallback& deinitializeCallback);

    /// The callbacks run when the animation starts and when it has ended.
    void Show(Callback<> showCallback = {}, Callback<> shownCallback = {});
    /// Ignored, with its callbacks, when the item is hidden or already on its way out.
    void Hide(Callback<> hideCallback = {}, Callback<> hiddenCallback = {});
    /// These run once, at the end of the next animation of their kind.
    void AddShownCallback(Callback<> callback) { shownCallbacks_.push_back(std::move(callback)); }
    void AddHidenCallback(Callback<> callback) { hidenCallbacks_.push_back(std::move(callback)); }

    /// From `Show` to `Hide`.
    bool IsOpen() const { return isOpen_; }
    /// From the end of the show animation to `Hide`.
    bool IsFullyShown() const { return isOpen_ && isShown_; }
    /// From `Hide` to the end of the hide animation.
    bool IsHiding() const { return isHiding_; }

    /// False once the item is told to hide, and while it waits for an interstitial; its controls are then deaf.
    bool AcceptsInput() const { return isOpen_ && !isInputLocked_; }
    /// Requests an interstitial, ignores the item's input until the request answers, and then runs `step` whatever
    /// the answer. Without `isWanted` the step runs at once.
    void AfterInterstitial(const std::string& placement, Callback<> step, bool isWanted = true);

    int OrderInLayer() const;
    void SetOrderInLayer(int order);
    float PlaneDistance() const;
    void SetPlaneDistance(float distance);
    Animator& GetAnimator() const;
    UiItemShowStateMachineBehaviour& ShowBehaviour() const;
    UiItemHideStateMachineBehaviour& HideBehaviour() const;

protected:
    virtual float DefaultPlaneDistance() const { return 2000; }

    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnShown();
    virtual void OnHidden();

    /// For a step that takes some frames before it hides the item. The next showing unlocks it.
    void SetInputLocked(bool isLocked);

private:
    Canvas& GetCanvas() const;

    void ShowBehaviour_OnUiItemShow();
    void ShowBehaviour_OnUiItemShown();
    void HideBehaviour_OnUiItemHide();
    void HideBehaviour_OnUiItemHidden();

    Callback<> showFinishCallback_;
    Callback<> shownFinishCallback_;
    Callback<> hideFinishCallback_;
    Callback<> hiddenFinishCallback_;
    std::vector<Callback<>> shownCallbacks_;
    std::vector<Callback<>> hidenCallbacks_;
    bool isOpen_ = false;
    bool isShown_ = false;
    bool isHiding_ = false;
    bool isInputLocked_ = false;
};

/// A full-screen view; one is active at a time.
class UiScreen : public UiBaseItem {};

/// A dialog over the screen.
class UiPopup : public UiBaseItem {
protected:
    float DefaultPlaneDistance() const override { return 1000; }
};

/// Lets a callback that wants the item as a `T` be given any item; it gets null for one of another class.
template <class T>
UiItemCallback AsItemCallback(Callback<T*> callback)
{
    if (!callback)
        return {};
    return Unowned([callback](UiBaseItem* item) { callback(dynamic_cast<T*>(item)); });
}

} // namespace game::ui

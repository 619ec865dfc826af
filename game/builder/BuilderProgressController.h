#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace platform {
class Animator;
class Label;
class Picture;
} // namespace platform

namespace game::ui {
class ResultScreenCommonAnimationEventsListener;
class VfxHandler;
} // namespace game::ui

namespace game::builder {

/// The anchors of the big star effects, by star index.
using TransformByIntDictionary = SerializableDictionary<int, Ref<Transform>>;

/// The part of the result screen that turns the level's stars into builder currency, one by one as its animator shows
/// them, and shows how far that goes towards the next building.
class BuilderProgressController final : public Component {
public:
    static constexpr const char* BuilderCounterTextFormat = "{0}/{1}";

    struct Setup {
        /// Is told the number of stars as "Stars".
        Ref<Animator> animator;
        Ref<Label> builderCounterLabel;
        Ref<SceneObject> builderInfoRoot;
        Ref<Picture> progressFillImage;
        float fillDuration = 0;
        Ease fillEase = Ease::OutQuad;
        TransformByIntDictionary bigStarsVfxAnchors;
        Ref<Transform> smallStarVfxAnchor;
        Ref<ui::ResultScreenCommonAnimationEventsListener> animationEventsListener;
    };

    explicit BuilderProgressController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize();
    /// Credits the stars that the animation has not got to.
    void Deinitialize();

private:
    void OnApplicationQuit() override;

    void AddCurrency(int amount);
    void ShowProgress(bool forced);
    void PlayEffect(const std::string& key, Transform& anchor);
    void DestroyEffects();

    void AnimationEventsListener_OnBuilderStarShown(int index);
    void AnimationEventsListener_OnBuilderBigStarShown(int index);

    Setup setup_;
    int builderReward_ = 0;
    std::vector<Ref<ui::VfxHandler>> starsVfxs_;
};

} // namespace game::builder

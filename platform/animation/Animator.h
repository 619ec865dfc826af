#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <map>

namespace platform {

class LayerPlayer;
class Skeleton;

/// Plays an `AnimatorGraph` on the objects under it, with or without a display. The rest pose is the one they have when
/// the animator is created. Parameters can be set at any time, also while inactive; states change only in the
/// animator's update, which reports clip events, exits and entries (in that order) after it has written the pose.
/// A disabled animator stands still and writes nothing.
class Animator final : public Component {
public:
    struct Setup {
        AnimatorGraph graph;
        bool usesUnscaledTime = false;
    };

    explicit Animator(Setup setup);
    ~Animator() override;

    /// Stays set until a change of state consumes it.
    void SetTrigger(AnimatorKey trigger) { SetFloat(trigger, 1); }
    void ClearTrigger(AnimatorKey trigger) { SetFloat(trigger, 0); }
    void SetBool(AnimatorKey parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInt(AnimatorKey parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorKey parameter, float value) { parameters_[parameter] = value; }
    /// Also tells whether a trigger is still set.
    bool Bool(AnimatorKey parameter) const { return Float(parameter) != 0; }
    int Int(AnimatorKey parameter) const { return static_cast<int>(Float(parameter)); }
    float Float(AnimatorKey parameter) const;

    /// -1 for an unknown name; the weight of such a layer is 0 and cannot be set.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Goes to the start of that state at the next update. An unknown name is logged.
    void Play(std::string_view state, float fade = 0);
    const std::string& StateName(int layer = 0) const;
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    /// Without this, deactivating the object sends every layer back to its first state, unreported.
    void SetKeepsStateWhileInactive(bool keeps) { keepsState_ = keeps; }

    /// The first state behaviour of that class, or null.
    template <class T>
    T* Behaviour() const
    {
        for (StateBehaviour* behaviour : behaviours_)
            if (T* match = dynamic_cast<T*>(behaviour))
                return match;
        return nullptr;
    }

    /// The clip event of that name, with its int.
    Event<int>& ClipEvent(std::string_view name) { return clipEvents_[name]; }
    /// Subscribes a handler that has no use for the int.
    void OnClipEvent(std::string_view name, Callback<> handler);

private:
    friend class Engine;

    static void UpdateAll();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void WritePose();

    Setup setup_;
    std::unique_ptr<Skeleton> skeleton_;
    std::vector<LayerPlayer> layers_;
    std::vector<StateBehaviour*> behaviours_;
    std::map<AnimatorKey, float> parameters_;
    std::map<AnimatorKey, Event<int>> clipEvents_;
    std::vector<float> pose_;
    float speed_ = 1;
    int restarts_ = 0;
    bool keepsState_ = false;
};

} // namespace platform

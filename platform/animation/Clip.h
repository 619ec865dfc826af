#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// How one number changes over a clip. Times are fractions of the clip, so a clip is retimed by its length alone.
/// The motion flows smoothly through the keys without overshooting them, unless a key names the ease that leads to it.
///
///     -30                                   held throughout
///     {0, 40, 0}                            evenly spaced
///     {{0, 0}, {0.2f, 40}, {1, 0, Ease::OutBounce}}
///     Keys::Wave(35, 0.5f)                  a swing, half a period out of step
class Keys {
public:
    struct Key {
        Key(float time, float value, std::optional<Ease> ease = {}) : time(time), value(value), ease(ease) {}

        float time, value;
        std::optional<Ease> ease;
    };

    Keys(float constant) : Keys({constant}) {}
    Keys(std::initializer_list<float> evenlySpaced);
    Keys(std::initializer_list<Key> keys) : Keys(std::vector<Key>(keys)) {}
    explicit Keys(std::vector<Key> keys);

    static Keys FromTo(float from, float to, Ease ease = Ease::Linear);
    /// center + amplitude * sin(2 pi (periods * time + phase)).
    static Keys Wave(float amplitude, float phase = 0, float center = 0, int periods = 1);

    /// Every value times `factor`, plus `offset`: for mirrored limbs and variations.
    Keys Scaled(float factor, float offset = 0) const;
    /// With `wraps`, the motion also flows through the seam between the last key and the first.
    float Evaluate(float time, bool wraps) const;

private:
    float SlopeAt(size_t index, bool wraps) const;

    std::vector<Key> keys_;
};

/// A float that a clip can drive besides a bone's pose. Two with the same name are the same property.
struct FloatProperty {
    struct Access {
        std::function<float()> get;
        std::function<void(float)> set;
    };

    /// `FloatProperty::Of<Slider>("value", &Slider::Value, &Slider::SetValue)`, on the bone's `T` component.
    template <class T, class Getter, class Setter>
    static FloatProperty Of(std::string name, Getter get, Setter set)
    {
        return {std::move(name), [get, set](SceneObject& object) -> std::optional<Access> {
                    const Ref<T> target = object.Get<T>();
                    if (!target)
                        return std::nullopt;
                    return Access{[target, get] { return std::invoke(get, *target); },
                                  [target, set](float value) {
                                      if (target)
                                          std::invoke(set, *target, value);
                                  }};
                }};
    }

    std::string name;
    std::function<std::optional<Access>(SceneObject&)> find;
};

/// Keyframed motion of named bones. A bone is any descendant of the playing object, by name or by "Path/To/It";
/// "" is that object itself. Moves and turns are added to the bone's rest pose and scales multiply it.
///
///     Clip(0.6f).Looping().TurnX("LegL", Keys::Wave(40)).TurnX("LegR", Keys::Wave(-40)).MoveY("Hips", {0, 0.1f, 0})
///     Clip(0.25f).Scale("Panel", Keys::FromTo(0.6f, 1, Ease::OutBack)).Fade<CanvasGroup>("", {0, 1})
class Clip {
public:
    enum class Channel { MoveX, MoveY, MoveZ, TurnX, TurnY, TurnZ, ScaleX, ScaleY, ScaleZ, Property };

    struct Track {
        std::string bone;
        Channel channel;
        Keys keys;
        FloatProperty property;
    };
    struct Cue {
        float time;
        std::string name;
        int value;
    };

    /// Without tracks, a clip holds the rest pose.
    explicit Clip(float seconds = 0, std::string name = {}) : name_(std::move(name)), seconds_(seconds) {}

    Clip& Looping(bool isLooping = true);
    /// For variations of another clip, as is giving a bone's channel new keys.
    Clip& Lasting(float seconds);

    Clip& MoveX(std::string_view bone, Keys keys) { return Set(bone, Channel::MoveX, std::move(keys)); }
    Clip& MoveY(std::string_view bone, Keys keys) { return Set(bone, Channel::MoveY, std::move(keys)); }
    Clip& MoveZ(std::string_view bone, Keys keys) { return Set(bone, Channel::MoveZ, std::move(keys)); }
    /// Degrees about the bone's own axes, applied z, then x, then y.
    Clip& TurnX(std::string_view bone, Keys keys) { return Set(bone, Channel::TurnX, std::move(keys)); }
    Clip& TurnY(std::string_view bone, Keys keys) { return Set(bone, Channel::TurnY, std::move(keys)); }
    Clip& TurnZ(std::string_view bone, Keys keys) { return Set(bone, Channel::TurnZ, std::move(keys)); }
    Clip& Turn(std::string_view bone, Keys x, Keys y, Keys z);
    Clip& ScaleX(std::string_view bone, Keys keys) { return Set(bone, Channel::ScaleX, std::move(keys)); }
    Clip& ScaleY(std::string_view bone, Keys keys) { return Set(bone, Channel::ScaleY, std::move(keys)); }
    Clip& ScaleZ(std::string_view bone, Keys keys) { return Set(bone, Channel::ScaleZ, std::move(keys)); }
    Clip& Scale(std::string_view bone, const Keys& keys);
    /// Scales the height and lets the other two axes give way.
    Clip& Squash(std::string_view bone, const Keys& height);

    /// Property values are absolute; where a clip has no track, the property has the value it started with.
    Clip& Drive(std::string_view bone, FloatProperty property, Keys keys);
    /// The alpha of the bone's `T`, which has `Alpha` and `SetAlpha`.
    template <class T>
    Clip& Fade(std::string_view bone, Keys keys)
    {
        return Drive(bone, FloatProperty::Of<T>("alpha", &T::Alpha, &T::SetAlpha), std::move(keys));
    }
    /// Keeps the bone's object active while the value is at least one half.
    Clip& Active(std::string_view bone, Keys keys);

    /// Fires the named clip event at that fraction of the clip, in every pass.
    Clip& Fire(float time, std::string eventName, int value = 0);

    const std::string& Name() const { return name_; }
    float Seconds() const { return seconds_; }
    bool IsLooping() const { return isLooping_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return cues_; }

private:
    Clip& Set(std::string_view bone, Channel channel, Keys keys, FloatProperty property = {});

    std::string name_;
    float seconds_;
    bool isLooping_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
};

} // namespace platform

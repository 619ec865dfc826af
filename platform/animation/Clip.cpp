/*
 * Evaluates keyed curves and assembles clips from them. A curve finds the two keys around a time,
 * then follows the later key's ease or, without one, a spline with slopes from `SlopeAt`. The
 * track builders all end in `Set`, which keeps one track per bone, channel and property name.
 */
#include "platform/animation/Clip.h"

namespace platform {

Keys::Keys(std::initializer_list<float> evenlySpaced)
{
    // Five values land at 0, 0.25, 0.5, 0.75 and 1. Counting at least two avoids a division by
    // zero; a single value sits at 0.
    const float step = 1.0f / static_cast<float>(std::max<size_t>(evenlySpaced.size(), 2) - 1);
    for (const float value : evenlySpaced)
        keys_.emplace_back(step * static_cast<float>(keys_.size()), value);
}

Keys::Keys(std::vector<Key> keys) : keys_(std::move(keys))
{
    // Stability matters for keys that share a time: they form a jump, and from that time on the
    // one listed last holds.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Keys Keys::FromTo(float from, float to, Ease ease)
{
    return {{0, from}, {1, to, ease}};
}

Keys Keys::Wave(float amplitude, float phase, float center, int periods)
{
    // Twelve steps a period plus the closing key: two periods make 25 keys.
    const int count = 12 * std::max(periods, 1);
    std::vector<Key> keys;
    for (int i = 0; i <= count; ++i) {
        const float time = static_cast<float>(i) / static_cast<float>(count);
        keys.emplace_back(time, center + amplitude * std::sin(2 * kPi * (static_cast<float>(periods) * time + phase)));
    }
    return Keys(std::move(keys));
}

Keys Keys::Scaled(float factor, float offset) const
{
    Keys scaled = *this;
    for (Key& key : scaled.keys_)
        key.value = key.value * factor + offset;
    return scaled;
}

float Keys::Evaluate(float time, bool wraps) const
{
    if (keys_.empty())
        return 0;
    // `next` is strictly later than `time` and `from` is not, so `span` is above zero even where
    // keys share a time. Outside the keys the nearest end value holds.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin())
        return next->value;
    const Key& from = *std::prev(next);
    if (next == keys_.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (next->ease)
        return LerpUnclamped(from.value, next->value, EvaluateEase(*next->ease, t));
    const auto index = static_cast<size_t>(next - keys_.begin());
    // This is a cubic Hermite spline. From 0 to 1 over a span of 1 with both slopes 1, t = 0.25
    // gives about 0.156 from the smooth step and 0.094 from the lean: 0.25, a straight line.
    const float lean = (1 - t) * SlopeAt(index - 1, wraps) - t * SlopeAt(index, wraps);
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + span * t * (1 - t) * lean;
}

float Keys::SlopeAt(size_t index, bool wraps) const
{
    // `Evaluate` comes here only between two keys, so `last` is at least 1 and a first and a last
    // leg exist.
    const size_t last = keys_.size() - 1;
    const bool isEnd = index == 0 || index == last;
    if (isEnd && !wraps)
        return 0;
    const auto legSlope = [this](size_t from) {
        const float span = keys_[from + 1].time - keys_[from].time;
        return span > 0 ? (keys_[from + 1].value - keys_[from].value) / span : 0;
    };
    // When wrapping, both ends use the last and the first leg, which gives them the same slope and
    // hides the seam. Legs of slope 1 and 3 yield 1.5; a rise followed by a fall yields 0.
    const float before = legSlope(isEnd ? last - 1 : index - 1);
    const float after = legSlope(isEnd ? 0 : index);
    // The harmonic mean keeps the spline between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Clip& Clip::Looping(bool isLooping)
{
    isLooping_ = isLooping;
    return *this;
}

Clip& Clip::Lasting(float seconds)
{
    seconds_ = seconds;
    return *this;
}

Clip& Clip::Turn(std::string_view bone, Keys x, Keys y, Keys z)
{
    return TurnX(bone, std::move(x)).TurnY(bone, std::move(y)).TurnZ(bone, std::move(z));
}

Clip& Clip::Scale(std::string_view bone, const Keys& keys)
{
    return ScaleX(bone, keys).ScaleY(bone, keys).ScaleZ(bone, keys);
}

Clip& Clip::Squash(std::string_view bone, const Keys& height)
{
    // Width moves half as far as height and the other way: a height of 0.8 gives 1.1, and 1 leaves
    // 1.
    const Keys width = height.Scaled(-0.5f, 1.5f);
    return ScaleX(bone, width).ScaleY(bone, height).ScaleZ(bone, width);
}

Clip& Clip::Drive(std::string_view bone, FloatProperty property, Keys keys)
{
    return Set(bone, Channel::Property, std::move(keys), std::move(property));
}

Clip& Clip::Active(std::string_view bone, Keys keys)
{
    const auto find = [](SceneObject& found) {
        const Ref<SceneObject> object = &found;
        const auto get = [object] { return object->IsActiveSelf() ? 1.0f : 0.0f; };
        const auto set = [object](float value) {
            if (object)
                object->SetActive(value >= 0.5f);
        };
        return FloatProperty::Access{get, set};
    };
    return Drive(bone, {"active", find}, std::move(keys));
}

Clip& Clip::Fire(float time, std::string eventName, int value)
{
    time = Clamp01(time);
    // Inserting after equal times keeps cues sorted, with simultaneous ones in the order they were
    // added.
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::time), {time, std::move(eventName), value});
    return *this;
}

Clip& Clip::Set(std::string_view bone, Channel channel, Keys keys, FloatProperty property)
{
    // A later track replaces its equal. The property name is compared too, because all driven
    // properties share one channel.
    std::erase_if(tracks_, [&](const Track& track) {
        return track.bone == bone && track.channel == channel && track.property.name == property.name;
    });
    tracks_.push_back({std::string(bone), channel, std::move(keys), std::move(property)});
    return *this;
}

} // namespace platform

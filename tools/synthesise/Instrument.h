#pragma once

#include "platform/core/Random.h"
#include "platform/storage/DataNode.h"

#include <span>

namespace tools {

inline constexpr int kSampleRate = 44100;

NAMED_ENUM(Wave, Sine, Triangle, Saw, Square, Noise, Pluck);

/// One sounding of an instrument.
struct Note {
    /// Seconds until the release begins.
    float length = 0;
    float hertz = 440;
    float gain = 1;
};

/// A timbre: a source, filters and an envelope (docs/sound.md). Curves run from 0 to 1 over a note's length.
class Instrument {
public:
    static const std::vector<std::string_view> kFields;

    /// Takes over the fields that `node` has.
    void Read(const platform::DataNode& node);
    /// Adds the note to the start of `output`, as far as it fits.
    void Play(const Note& note, std::span<float> output, platform::RandomGenerator& random) const;

private:
    /// An overtone, with its own decay time in seconds (0 for none).
    struct Partial {
        float ratio = 1, gain = 1, decay = 0;
    };

    std::vector<float> Source(const Note& note, size_t count, platform::RandomGenerator& random) const;
    void Filter(const Note& note, std::vector<float>& samples) const;
    float Envelope(const Note& note, float time) const;

    Wave wave_ = Wave::Sine;
    std::vector<Partial> partials_{{}};
    platform::Curve bend_ = platform::Curve::Constant(1);
    platform::Vec2 vibrato_{0};
    platform::Vec2 tremolo_{0};
    platform::Curve lowpass_, highpass_, bandpass_;
    float resonance_ = 0.8f;
    std::string vowels_;
    float attack_ = 0.004f;
    float decay_ = 0;
    float sustain_ = 0;
    float release_ = 0.03f;
    float drive_ = 0;
};

} // namespace tools

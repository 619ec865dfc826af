#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

/// A mono recording with 16 bits a sample.
class AudioClip : public Asset {
public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate);

    /// Reads a shipped WAV file such as "sounds/click_ui.wav". Throws an `AssetError` that names it.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// The bytes of a WAV file.
    std::string ToWav() const;

    std::span<const std::int16_t> Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    /// In seconds.
    float Length() const { return static_cast<float>(samples_.size()) / sampleRate_; }

private:
    std::vector<std::int16_t> samples_;
    int sampleRate_;
};

} // namespace platform

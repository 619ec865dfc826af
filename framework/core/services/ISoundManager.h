#pragma once

#include <memory>
#include <string>

namespace platform {
class Asset;
}

namespace framework::core {

/// A product's sound, as far as the framework drives it. Optional: callers accept that there is none.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool isEnabled) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool isEnabled) = 0;
    /// Everything is muted while any reason blocks it.
    virtual void SetBlocked(bool isBlocked, const std::string& reason) = 0;
    virtual void AddSound(const std::string& key, std::shared_ptr<platform::Asset> clip) = 0;
    virtual void PlaySound(const std::string& key) = 0;
};

} // namespace framework::core

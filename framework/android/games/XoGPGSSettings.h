#pragma once

#include "framework/core/build/PlatformInfo.h"
#include "framework/core/singletons/ScriptableSingleton.h"

namespace framework::android {

class IGpgsSettings {
public:
    virtual ~IGpgsSettings() = default;

    virtual bool IsGpgsEnabled() const = 0;
    virtual const std::string& AppId() const = 0;
    /// Lets the game's server ask for an authorisation code; empty when it does not.
    virtual const std::string& WebClientId() const = 0;
};

/// The application's account at the games service.
class XoGPGSSettings final : public ScriptableSingleton<XoGPGSSettings>, public IGpgsSettings {
public:
    struct Setup {
        bool isGpgsEnabled = false;
        std::string appId;
        std::string webClientId;
    };

    XoGPGSSettings() = default;
    explicit XoGPGSSettings(Setup setup) : setup_(std::move(setup)) {}

    bool IsGpgsEnabled() const override
    {
        return setup_.isGpgsEnabled && PlatformInfo::AndroidTarget() == AndroidTarget::GooglePlay;
    }
    const std::string& AppId() const override { return setup_.appId; }
    const std::string& WebClientId() const override { return setup_.webClientId; }

private:
    Setup setup_;
};

} // namespace framework::android

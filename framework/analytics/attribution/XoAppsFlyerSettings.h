#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"

#include <optional>

namespace framework::analytics {

/// What the attribution SDK is started with.
struct AppsFlyerSettings {
    AppsFlyerSettings() = default;
    /// Without `isDebug`, debug output is on in debug builds.
    AppsFlyerSettings(std::string appId, std::string devKey, std::optional<bool> isDebug = {})
        : applicationIdentifier(std::move(appId)), developerKey(std::move(devKey)),
          isDebugEnabled(isDebug.value_or(CustomDebug::Enable()))
    {}

    std::string applicationIdentifier;
    std::string developerKey;
    bool isDebugEnabled = false;
};

/// The application's account at the attribution service, and that service's addresses.
class XoAppsFlyerSettings final : public ScriptableSingleton<XoAppsFlyerSettings> {
public:
    struct Setup {
        std::string appID;
        std::string devKey;
        std::string impressionEndpoint;
        std::string clickEndpoint;
    };

    XoAppsFlyerSettings() = default;
    explicit XoAppsFlyerSettings(Setup setup) : setup_(std::move(setup)) {}

    static const std::string& AppID() { return Instance().setup_.appID; }
    static const std::string& DevKey() { return Instance().setup_.devKey; }
    static const std::string& ImpressionEndpoint() { return Instance().setup_.impressionEndpoint; }
    static const std::string& ClickEndpoint() { return Instance().setup_.clickEndpoint; }

    static AppsFlyerSettings GetAppsFlyerSettings(std::optional<bool> isDebug = {})
    {
        return {AppID(), DevKey(), isDebug};
    }

private:
    Setup setup_;
};

/// Event and parameter names that the attribution service understands without being told.
struct XoAppsFlyerEvents {
    static constexpr const char* kLevelAchieved = "af_level_achieved";
    static constexpr const char* kTutorialCompletion = "af_tutorial_completion";
    static constexpr const char* kLevel = "af_level";
    static constexpr const char* kFirstParameter = "af_param_1";
};

} // namespace framework::analytics

#pragma once

#include "framework/core/build/PlatformInfo.h"
#include "framework/core/singletons/ScriptableSingleton.h"

namespace framework::core {

/// The application's identity in each store. The static answers are for the store that this build targets.
class TargetSettings final : public ScriptableSingleton<TargetSettings> {
public:
    struct PlatformSettings {
        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        std::string engineProjectId;
        std::string versionName;
    };

    struct Setup {
        PlatformSettings iosSettings;
        PlatformSettings androidSettings;
        PlatformSettings amazonSettings;
        PlatformSettings huaweiSettings;
    };

    TargetSettings() = default;
    explicit TargetSettings(Setup setup) : setup_(std::move(setup)) {}

    /// Throws `NotImplementedError` for a store that has no record.
    const PlatformSettings& Settings(AndroidTarget store = PlatformInfo::AndroidTarget()) const;

    static const std::string& ApplicationIdentifier() { return Instance().Settings().applicationIdentifier; }
    static const std::string& ApplicationName() { return Instance().Settings().applicationName; }
    static const std::string& ApplicationCompany() { return Instance().Settings().applicationCompany; }
    static const std::string& EngineProjectId() { return Instance().Settings().engineProjectId; }
    static const std::string& VersionName() { return Instance().Settings().versionName; }

private:
    Setup setup_;
};

} // namespace framework::core

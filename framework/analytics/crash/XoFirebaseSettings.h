#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"

namespace framework::analytics {

/// The settings of the analytics SDK with crash reporting.
class XoFirebaseSettings final : public ScriptableSingleton<XoFirebaseSettings> {
public:
    /// What a remote setting is until it has been fetched.
    struct DefaultValueStruct {
        std::string key;
        std::string value;
        std::string description;
    };

    struct Setup {
        /// When false, the SDK gets the user's id but none of the game's events.
        bool shouldSendGameAnalytics = false;
        std::int64_t cacheExpiration = 3600;
        std::vector<DefaultValueStruct> defaultValues;
        int firebaseIdFetchRetryDelay = 250;
    };

    XoFirebaseSettings() = default;
    explicit XoFirebaseSettings(Setup setup) : setup_(std::move(setup)) {}

    bool ShouldSendGameAnalytics() const { return setup_.shouldSendGameAnalytics; }
    std::int64_t CacheExpiration() const { return setup_.cacheExpiration; }
    const std::vector<DefaultValueStruct>& DefaultValues() const { return setup_.defaultValues; }
    int FirebaseIdFetchRetryDelay() const { return setup_.firebaseIdFetchRetryDelay; }

private:
    Setup setup_;
};

} // namespace framework::analytics

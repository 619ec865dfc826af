/*
 * Registers settings for attribution, crash analytics, game services, stores and notifications
 * with the catalogue. Four of them come from named sections of one settings file: a small reader
 * turns a section into the setup of its settings class, and a shared helper wraps that reader in a
 * factory. The notification settings are built with their defaults and read no file.
 */
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "framework/analytics/attribution/XoAppsFlyerSettings.h"
#include "framework/analytics/crash/XoFirebaseSettings.h"
#include "framework/android/games/XoGPGSSettings.h"
#include "framework/android/notifications/EngineNotificationManager.h"
#include "framework/core/settings/TargetSettings.h"
#include "platform/device/Application.h"
#include "platform/storage/DataNode.h"

namespace content {
namespace {

using framework::analytics::XoAppsFlyerSettings;
using framework::analytics::XoFirebaseSettings;
using framework::android::EngineNotificationSettings;
using framework::android::XoGPGSSettings;

XoAppsFlyerSettings::Setup ReadAttribution(const DataNode& node)
{
    return {.appID = node["appID"].As<std::string>(),
            .devKey = node["devKey"].As<std::string>(),
            .impressionEndpoint = node["impressionEndpoint"].As<std::string>(),
            .clickEndpoint = node["clickEndpoint"].As<std::string>()};
}

XoFirebaseSettings::Setup ReadCrashAnalytics(const DataNode& node)
{
    return {.shouldSendGameAnalytics = node["shouldSendGameAnalytics"].As<bool>()};
}

XoGPGSSettings::Setup ReadGamesService(const DataNode& node)
{
    return {.isGpgsEnabled = node["isGpgsEnabled"].As<bool>(),
            .appId = node["appId"].As<std::string>(),
            .webClientId = node["webClientId"].As<std::string>()};
}

// Describes the same application for four stores, where just the identifier differs, read from the
// key that bears the store's name. The result is filled by position, so the order of the stores
// must follow the members of Setup.
TargetSettings::Setup ReadStores(const DataNode& node)
{
    const auto identityIn = [&node](std::string_view store) {
        return TargetSettings::PlatformSettings{.applicationIdentifier = node[store].As<std::string>(),
                                                .applicationName = Application::ProductName(),
                                                .applicationCompany = node["company"].As<std::string>(),
                                                .engineProjectId = Application::Identifier(),
                                                .versionName = Application::Version()};
    };
    return {identityIn("ios"), identityIn("android"), identityIn("amazon"), identityIn("huawei")};
}

// The reader's return type is tied to Settings, so pairing a class with another class's reader
// does not compile. The section name is kept as a bare pointer and must outlive the factory, which
// the string literals passed below do.
template <class Settings>
void AddSection(Catalogue& catalogue, const char* section, typename Settings::Setup (*read)(const DataNode&))
{
    // The file is opened when the factory runs, not on registration, and each run loads it again.
    // The loaded node is a temporary that lasts until the full expression ends, so it is still
    // there while the reader works.
    catalogue.AddSettings<Settings>(
        [=] { return std::make_shared<Settings>(read(DataNode::Load("settings/Sdks.json")[section])); });
}

} // namespace

void AddSdkContent(Catalogue& catalogue)
{
    AddSection<XoAppsFlyerSettings>(catalogue, "attribution", ReadAttribution);
    AddSection<XoFirebaseSettings>(catalogue, "crashAnalytics", ReadCrashAnalytics);
    AddSection<XoGPGSSettings>(catalogue, "gamesService", ReadGamesService);
    AddSection<TargetSettings>(catalogue, "stores", ReadStores);
    catalogue.AddSettings<EngineNotificationSettings>([] { return std::make_shared<EngineNotificationSettings>(); });
}

} // namespace content

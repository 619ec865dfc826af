#include "platform/sdk/java/StandInClasses.h"

#include "platform/storage/Files.h"
#include "platform/tasks/Task.h"

namespace platform::sdk {
namespace {

JavaClassDefinition StorageServiceClass()
{
    // The folders are asked for at each call and turned into text, as a JavaValue cannot hold a
    // path.
    return JavaClassDefinition()
        .Method("getInternalStoragePath", [] { return Files::DataFolder().string(); })
        .Method("getCacheStoragePath", [] { return Files::CacheFolder().string(); });
}

} // namespace

std::vector<std::pair<std::string, JavaClassDefinition>> StandInClasses()
{
    // The names must match letter for letter what the game asks for, or the lookup throws. A
    // nested Java class is written with a dollar sign.
    return {
        {"android.os.Build$VERSION", JavaClassDefinition().Field("RELEASE", "13")},
        {"com.xolibset.XoActivity.XoActivity", ActivityClass()},
        {"com.xolibset.XoNetworkReachability.XoNetworkReachability", ReachabilityClass()},
        {"com.xolibset.Utilities.Utilities", UtilitiesClass()},
        {"com.xolibset.XoAppsFlyerManager.XoAppsFlyerManager", AttributionClass()},
        {"com.xolibset.XoNotificationManager.XoNotificationManager", NotificationsClass()},
        {"com.xolibset.XoSocialGPGS.XoLocalUserGPGS", LocalUserClass()},
        {"com.xolibset.XoSocialGPGS.XoSocialGPGS", SocialClass()},
        {"com.xolibset.XoSocialGPGS.XoSavedGamesGPGS", SavedGamesClass()},
        {"org.kelvra.foundation.apphost.AppHost", JavaClassDefinition().Method("run", [] {})},
        {"org.kelvra.foundation.storage.StorageService", StorageServiceClass()},
    };
}

void Report(const JavaProxyPtr& callback, const JavaArguments& arguments)
{
    // The copy keeps the proxy alive during the call, even if the game's code replaces the pointer
    // that was passed by reference.
    if (const JavaProxyPtr kept = callback)
        kept->Call("OnCallback", arguments);
}

void ReportLater(JavaProxyPtr callback, JavaArguments arguments)
{
    // The task owns both the callback and its arguments, since the request that supplied them has
    // returned by the time it runs.
    Tasks::PostToMainThread(
        Unowned([callback = std::move(callback), arguments = std::move(arguments)] { Report(callback, arguments); }));
}

} // namespace platform::sdk

/*
 * Signs the player in through a Java class and keeps the name and id that it reports. Sign-in and
 * age status are asked of Java at each call, while the profile is fetched once after a successful
 * sign-in and stored under a lock.
 */
#include "framework/android/games/LocalUserGpgs.h"

#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/core/Errors.h"
#include "platform/sdk/java/JavaVm.h"

namespace framework::android {
namespace {

// These must match the Java static methods exactly: they are looked up by name at run time, so the
// compiler cannot catch a mismatch.
constexpr std::string_view AuthenticateMethodName = "XoLocalUserGPGSAuthenticate";
constexpr std::string_view IsAuthenticatedMethodName = "XoLocalUserGPGSIsAuthenticated";
constexpr std::string_view IsUnderAgeMethodName = "XoLocalUserGPGSIsUnderage";
constexpr std::string_view GetCurrentPlayerJsonMethodName = "XoLocalUserGPGSGetCurrentPlayerJSON";

const sdk::JavaClass& LocalUserClass()
{
    // Made at first use, not at program start, and then kept for later calls.
    static const sdk::JavaClass javaClass("com.xolibset.XoSocialGPGS.XoLocalUserGPGS");
    return javaClass;
}

} // namespace

std::string UserProfileGpgs::UserName() const
{
    // The answer to a sign-in may be writing the profile on a Java thread, so the text is copied
    // under the lock.
    std::scoped_lock lock(mutex_);
    return userName_;
}

std::string UserProfileGpgs::Id() const
{
    std::scoped_lock lock(mutex_);
    return id_;
}

void UserProfileGpgs::SetProfile(const NativeUserProfile& profile)
{
    // One lock covers both fields, so no reader meets a half-written text.
    std::scoped_lock lock(mutex_);
    userName_ = profile.displayName;
    id_ = profile.id;
}

bool LocalUserGpgs::Authenticated() const
{
    return LocalUserClass().CallStatic(IsAuthenticatedMethodName).As<bool>();
}

bool LocalUserGpgs::Underage() const
{
    return LocalUserClass().CallStatic(IsUnderAgeMethodName).As<bool>();
}

void LocalUserGpgs::Authenticate(Callback<bool> callback)
{
    const Callback<bool> handler(this, [this, callback](bool success) {
        // The profile is stored before the callback, which can therefore read the new name and id.
        // If the JSON cannot be read, the sign-in still counts as a success and the earlier
        // profile, or the empty one, remains.
        if (success) {
            const auto json = LocalUserClass().CallStatic(GetCurrentPlayerJsonMethodName).As<std::string>();
            if (const std::optional<NativeUserProfile> profile = NativeUserProfile::Read(json))
                SetProfile(*profile);
        }
        callback(success);
    });
    // With `kAtOnce` the handler runs on the Java thread that answers, which is why `SetProfile`
    // has to lock.
    LocalUserClass().CallStatic(AuthenticateMethodName,
                                {XoAndroidJavaCallback::ProxyCallback(handler, XoAndroidJavaCallback::kAtOnce)});
}

LoadedList<IUserProfile> LocalUserGpgs::Friends() const
{
    throw NotImplementedError("");
}

void LocalUserGpgs::AuthenticateWithReason(Callback<bool, const std::string&>)
{
    throw NotImplementedError("");
}

void LocalUserGpgs::LoadFriends(Callback<bool>)
{
    throw NotImplementedError("");
}

} // namespace framework::android

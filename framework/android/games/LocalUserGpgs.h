#pragma once

#include "framework/android/games/NativeRecords.h"
#include "platform/sdk/games/Social.h"

#include <mutex>

namespace framework::android {

class UserProfileGpgs : public Trackable, public virtual IUserProfile {
public:
    UserProfileGpgs() = default;
    explicit UserProfileGpgs(const NativeUserProfile& profile) { SetProfile(profile); }

    std::string UserName() const override;
    std::string Id() const override;
    UserState State() const override { return UserState::Online; }

protected:
    /// Any thread.
    void SetProfile(const NativeUserProfile& profile);

private:
    mutable std::mutex mutex_;
    std::string userName_;
    std::string id_;
};

/// The player on this device, whose name and id are empty until a sign-in has given them. The games service has no
/// friends list and gives no reasons: those operations throw `NotImplementedError`.
class LocalUserGpgs final : public UserProfileGpgs, public ILocalUser {
public:
    bool Authenticated() const override;
    bool Underage() const override;
    /// Calls back on the Java thread that answers.
    void Authenticate(Callback<bool> callback) override;

    LoadedList<IUserProfile> Friends() const override;
    void AuthenticateWithReason(Callback<bool, const std::string&> callback) override;
    void LoadFriends(Callback<bool> callback) override;
};

/// The player of a build for a store without the games service.
class LocalUserGpgsDummy final : public ILocalUser {
public:
    std::string UserName() const override { return {}; }
    std::string Id() const override { return {}; }
    UserState State() const override { return UserState::Offline; }
    bool Authenticated() const override { return false; }
    bool Underage() const override { return false; }
    LoadedList<IUserProfile> Friends() const override { return std::nullopt; }

    void Authenticate(Callback<bool> callback) override { callback(false); }
    void AuthenticateWithReason(Callback<bool, const std::string&> callback) override { callback(false, ""); }
    void LoadFriends(Callback<bool> callback) override { callback(false); }
};

} // namespace framework::android

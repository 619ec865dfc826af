#pragma once

#include "framework/android/games/ISavedGamesGpgs.h"
#include "framework/android/games/ISocialGpgs.h"
#include "framework/core/build/PlatformInfo.h"

namespace framework::android {

/// The games service's three objects: the real ones in a build for its store, and dummies in any other.
class GpgsManager {
public:
    explicit GpgsManager(AndroidTarget store);

    static GpgsManager& Instance();
    /// Whether the settings switch the service on. It is for callers to heed: the objects exist either way.
    static bool IsGpgsAvailable();

    static ILocalUser& LocalUserGpgs() { return *Instance().localUserGpgs; }
    static ISocialGpgs& SocialGpgs() { return *Instance().socialGpgs; }
    static ISavedGamesGpgs& SavedGamesGpgs() { return *Instance().savedGamesGpgs; }

    std::shared_ptr<ILocalUser> localUserGpgs;
    std::unique_ptr<ISocialGpgs> socialGpgs;
    std::unique_ptr<ISavedGamesGpgs> savedGamesGpgs;
};

} // namespace framework::android

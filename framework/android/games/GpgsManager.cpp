/*
 * Picks the set of service objects once, by the store the build is for, and holds it in a single
 * manager.
 */
#include "framework/android/games/GpgsManager.h"

#include "framework/android/games/LocalUserGpgs.h"
#include "framework/android/games/SavedGamesGpgs.h"
#include "framework/android/games/SocialGpgs.h"
#include "framework/android/games/XoGPGSSettings.h"

namespace framework::android {

GpgsManager::GpgsManager(AndroidTarget store)
{
    if (store == AndroidTarget::GooglePlay) {
        // The instance is asked for only when it exists; otherwise the social object is given a
        // null pointer.
        const IGpgsSettings* settings = XoGPGSSettings::DoesInstanceExist() ? &XoGPGSSettings::Instance() : nullptr;
        // The `android::` prefix is needed because inside this class the plain name means the
        // static accessor.
        localUserGpgs = std::make_shared<android::LocalUserGpgs>();
        socialGpgs = std::make_unique<android::SocialGpgs>(localUserGpgs, settings);
        // Made last because it takes the social object by reference. Members are destroyed in
        // reverse order of declaration, so it also goes before that object.
        savedGamesGpgs = std::make_unique<android::SavedGamesGpgs>(*socialGpgs);
    } else {
        localUserGpgs = std::make_shared<LocalUserGpgsDummy>();
        socialGpgs = std::make_unique<SocialGpgsDummy>();
        savedGamesGpgs = std::make_unique<SavedGamesGpgsDummy>();
    }
}

GpgsManager& GpgsManager::Instance()
{
    // Built at the first call; the language makes this initialization happen once even with
    // several threads.
    static GpgsManager instance(PlatformInfo::AndroidTarget());
    return instance;
}

bool GpgsManager::IsGpgsAvailable()
{
    return XoGPGSSettings::DoesInstanceExist() && XoGPGSSettings::Instance().IsGpgsEnabled();
}

} // namespace framework::android

#pragma once

#include "framework/advertising/tuning/IAdvertisingAbTestData.h"
#include "game/shell/utilities/Singleton.h"

namespace game::shell {

/// When the game shows ads: the framework's tuning values, and a switch for each of the game's own placements.
class AdvertisingAbTestData final : public Singleton<AdvertisingAbTestData>,
                                    public framework::advertising::IInGameAdvertisingAbTestData {
public:
    AdvertisingAbTestData();

    int matchesBetweenInterstitials = 0;
    bool isNeedShowInterstitialWhenSwitchingTabInGallery = true;
    bool isNeedShowInterstitialWhenSelectItemInGallery = true;
    bool isNeedShowInterstitialWhenRouletteOpen = true;
    bool isNeedShowInterstitialWhenRouletteClose = true;
};

} // namespace game::shell

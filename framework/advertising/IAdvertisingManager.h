#pragma once

#include "framework/advertising/AdTypes.h"
#include "framework/advertising/tuning/RewardedVideoPlacementSettings.h"

#include <functional>
#include <typeindex>

namespace framework::advertising {

class IAdvertisingManagerSettings;
class IAdvertisingService;

/// Decides whether an ad may be shown at a placement, shows it and reports how it ended. Main thread only.
class IAdvertisingManager {
public:
    /// An ad network answered a load request.
    Event<AdModule, AdActionResultType> OnAdRespond;
    /// Success: the ad is on screen. Error: it is not, and no hide follows.
    Event<AdModule, AdActionResultType> OnAdShow;
    /// Raised before the request's callback. A video that earns its reward counts as hidden at that moment.
    Event<AdModule, AdActionResultType> OnAdHide;
    Event<AdModule> OnAdClick;

    virtual ~IAdvertisingManager() = default;

    virtual void Initialize(const IAdvertisingManagerSettings& settings) = 0;

    /// Answers NoInternet or NotAvailable at once, Error when the show fails, and otherwise with the result of the
    /// hide. A banner request stands until the banner is hidden on request, and may be answered twice.
    virtual void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                   AdResultCallback callback = {}) = 0;
    /// Only the banner can be hidden.
    virtual void TryHideAdByModule(AdModule module, AdResultCallback callback = {}) = 0;
    /// An unknown placement follows the rules of "Default". Cheap enough to ask every frame.
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) = 0;
    virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;

    /// A kind is unavailable while it has any lock. The same reason given twice needs two unlocks.
    virtual void LockAd(AdModule adModule, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule adModule, const std::string& reason) = 0;

    virtual bool IsFullScreenAdShowing() const = 0;
    /// Starts offering the "Inactivity" interstitial. Idle time stands still while the condition answers false.
    virtual void CreateInactivityTimer(std::function<bool()> checkCondition = nullptr) = 0;

    /// The started ad service of exactly that class, or null.
    template <class T>
    T* GetService() const
    {
        return dynamic_cast<T*>(FindService(typeid(T)));
    }

private:
    virtual IAdvertisingService* FindService(std::type_index type) const = 0;
};

} // namespace framework::advertising

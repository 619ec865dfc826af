/*
 * Stands between the bare event interface and the bases for each ad format. A network's module is
 * built with its owning service, records readiness through the protected setter and reports on its
 * ads through the `Invoke_` operations. Respond, show and hide can still be overridden; the other
 * four operations are final.
 */
#pragma once

#include "framework/advertising/modules/IEventAds.h"

namespace framework::advertising {

/// Base of every module: it raises the events and knows whether an ad is ready.
class EventAdsImplementor : public Trackable, public IEventAds {
public:
    explicit EventAdsImplementor(IAdvertisingService& service) : advertisingService_(service) {}

    virtual AdModule Module() const = 0;
    bool IsAvailable() const { return isAvailable_; }

    void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) final;
    void Invoke_OnAdRequested(Text adIdentifier) final;
    void Invoke_OnAdRespond(int delay, AdActionResultType result, Text errorDescription, Text adIdentifier) override;
    void Invoke_OnAdShow(AdActionResultType result, int delay, Text errorDescription, Text adIdentifier) override;
    void Invoke_OnAdHide(AdActionResultType result, Text errorDescription, Text adIdentifier) override;
    void Invoke_OnAdClick(Text adIdentifier) final;
    void Invoke_OnAdExpire(int delay, Text adIdentifier) final;

protected:
    // Raises no event by itself. The flag starts false, so a module counts as unavailable until
    // its derived class says otherwise.
    void SetAvailable(bool isAvailable) { isAvailable_ = isAvailable; }

private:
    IAdvertisingService& advertisingService_;
    bool isAvailable_ = false;
};

} // namespace framework::advertising

#pragma once

#include "framework/advertising/AdTypes.h"

namespace framework::advertising {

class IAdvertisingService;

/// Everything a module tells about its ads. Handlers get the owning service and the module's kind, then the
/// arguments of the matching `Invoke_` operation. Delays are whole milliseconds; the identifier is the ad unit's.
class IEventAds {
public:
    using Text = const std::string&;

    Event<IAdvertisingService&, AdModule, Text, Text, float> OnImpressionDataReceive;
    Event<IAdvertisingService&, AdModule, Text> OnAdRequested;
    Event<IAdvertisingService&, AdModule, int, AdActionResultType, Text, Text> OnAdRespond;
    /// After Error no hide follows.
    Event<IAdvertisingService&, AdModule, AdActionResultType, int, Text, Text> OnAdShow;
    Event<IAdvertisingService&, AdModule, AdActionResultType, Text, Text> OnAdHide;
    Event<IAdvertisingService&, AdModule, Text> OnAdClick;
    Event<IAdvertisingService&, AdModule, int, Text> OnAdExpire;

    virtual ~IEventAds() = default;

    virtual void Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue) = 0;
    virtual void Invoke_OnAdRequested(Text adIdentifier) = 0;
    virtual void Invoke_OnAdRespond(int delay, AdActionResultType result, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdShow(AdActionResultType result, int delay, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdHide(AdActionResultType result, Text errorDescription, Text adIdentifier) = 0;
    virtual void Invoke_OnAdClick(Text adIdentifier) = 0;
    virtual void Invoke_OnAdExpire(int delay, Text adIdentifier) = 0;
};

/// A module that needs a start of its own once its service has started.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

} // namespace framework::advertising

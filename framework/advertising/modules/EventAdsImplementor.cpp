/*
 * Raises the events of an ad module, each with the service and the module's kind in front, so that
 * one listener can tell several modules apart. Availability is not touched here; the modules
 * change it themselves, and have to do so before the event goes out if listeners are to see the
 * new state.
 */
#include "framework/advertising/modules/EventAdsImplementor.h"

namespace framework::advertising {

void EventAdsImplementor::Invoke_OnImpressionDataReceive(Text impressionJsonData, Text adIdentifier, float revenue)
{
    OnImpressionDataReceive.Raise(advertisingService_, Module(), impressionJsonData, adIdentifier, revenue);
}

void EventAdsImplementor::Invoke_OnAdRequested(Text adIdentifier)
{
    OnAdRequested.Raise(advertisingService_, Module(), adIdentifier);
}

// The delay stands before the result here and after it in `Invoke_OnAdShow`; each event takes its
// arguments in the order of its method.
void EventAdsImplementor::Invoke_OnAdRespond(int delay, AdActionResultType result, Text errorDescription,
                                             Text adIdentifier)
{
    OnAdRespond.Raise(advertisingService_, Module(), delay, result, errorDescription, adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdShow(AdActionResultType result, int delay, Text errorDescription,
                                          Text adIdentifier)
{
    OnAdShow.Raise(advertisingService_, Module(), result, delay, errorDescription, adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdHide(AdActionResultType result, Text errorDescription, Text adIdentifier)
{
    OnAdHide.Raise(advertisingService_, Module(), result, errorDescription, adIdentifier);
}

// `MaxAdUnit` subscribes this method directly to the SDK's click callback, so its parameters have
// to go on fitting that callback.
void EventAdsImplementor::Invoke_OnAdClick(Text adIdentifier)
{
    OnAdClick.Raise(advertisingService_, Module(), adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdExpire(int delay, Text adIdentifier)
{
    OnAdExpire.Raise(advertisingService_, Module(), delay, adIdentifier);
}

} // namespace framework::advertising

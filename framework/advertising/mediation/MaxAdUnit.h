#pragma once

#include "framework/advertising/modules/EventAdsImplementor.h"
#include "platform/core/DateTime.h"
#include "platform/sdk/ads/AdMediation.h"

namespace framework::advertising {

/// What all three mediation modules do alike: it reports load answers, clicks and revenue through its module, times
/// the answers, and retries a failed load after 2, 4, 8, 16, 32 and from then on 64 seconds of game time.
class MaxAdUnit final : public Trackable {
public:
    struct Setup {
        sdk::AdFormat format;
        /// Starts the module's load.
        Callback<> load;
        /// Runs before the answer is reported.
        Callback<> onLoaded;
    };

    MaxAdUnit(EventAdsImplementor& module, Setup setup);

    /// The unit id of this format in the settings.
    std::string Id() const;
    sdk::AdCallbacks& Callbacks() const { return sdk::AdMediation::Instance().Callbacks(setup_.format); }

    /// Starts the clock of a load.
    void MarkRequest();
    /// Milliseconds since the last load request, and since the last load answer.
    int ResponseDelay() const;
    int ShowDelay() const;

private:
    void Sdk_OnLoaded(const std::string& adUnitId);
    void Sdk_OnLoadFailed(const std::string& adUnitId, const sdk::AdFailure& failure);
    void Sdk_OnRevenuePaid(const sdk::AdImpression& impression);

    EventAdsImplementor& module_;
    Setup setup_;
    int retryAttempt_ = 0;
    DateTime requestDate_;
    DateTime responseDate_;
};

} // namespace framework::advertising

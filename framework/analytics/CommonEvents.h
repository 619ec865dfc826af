#pragma once

#include "framework/analytics/IAnalyticsManager.h"

namespace framework::analytics {

/// Builds every event that the game sends. While no `AnalyticsManager` is registered they are dropped.
class CommonEvents {
public:
    using Text = const std::string&;

    NAMED_MEMBER_ENUM(LevelResult, Complete = 0, Fail = 1, Exit = 2, Reload = 3, Skip = 4);
    NAMED_MEMBER_ENUM(UnlockType, Free = 0, InApp = 1, Ads = 2, Progress = 3, Roulette = 4, DailyGift = 5, Other = 6);

    static void SendAdRequest(Text serviceName, Text adModule, Text adIdentifier);
    static void SendAdRespond(Text serviceName, Text adModule, int delay, Text responseResultType,
                              Text errorDescription, Text adIdentifier);
    static void SendAdClick(Text serviceName, Text adModule, Text adIdentifier, Text placement);
    static void SendAdExpire(Text serviceName, Text adModule, int delay, Text adIdentifier);
    static void SendAdShow(Text serviceName, Text adModule, Text responseResultType, int delay, Text errorDescription,
                           Text adIdentifier, Text placement);
    static void SendAdAvailabilityCheck(Text serviceName, Text adModule, bool adAvailabilityStatus, Text adPlacement,
                                        Text errorDescription);
    static void SendVideoAdsWatch(Text adType, Text placement, Text result, Text connection);
    /// Goes straight to the service with crash reporting, and only there. A negative revenue sends nothing; an
    /// unreadable record leaves the network and the location empty.
    static void SendImpressionData(Text serviceName, Text impressionJsonData, Text adIdentifier, float revenue);

    static void SendLevelStart(int levelNumber, Text levelId, const EventParameters& optionalParameters = {});
    static void SendLevelFinish(const EventParameters& parameters);

    // No service wants these five: they send nothing.
    static void SendSessionStart() {}
    static void SendSessionFinish(int sessionLengthInSeconds) {}
    static void SendSubLevelStart(int levelNumber, int subLevelNumber, Text levelId) {}
    static void SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds, LevelResult matchResult,
                                   Text levelId)
    {}
    static void SendUnlockContent(int levelNumber, UnlockType unlockType, Text contentCategory, Text contentName) {}
};

/// "True" or "False", as the services and the logs spell them.
inline std::string BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace framework::analytics

/*
 * Builds an achievement from a service record and forwards its progress to the social service.
 */
#include "framework/android/games/AchievementGpgs.h"

#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"

namespace framework::android {

AchievementGpgs::AchievementGpgs(const NativeAchievement& native, ISocialGpgs* socialGpgs)
    : socialGpgs_(socialGpgs), native_(native), lastReportedDate_(native.LastReportedDate())
{
    // An achievement without steps is all or nothing. An incremental one at 5 of 20 steps gets
    // 100.0 * 5 / 20 = 25; with no total it stays at 0, which avoids a division by zero.
    if (!IsIncremental())
        percentCompleted_ = Completed() ? 100 : 0;
    else if (native.totalSteps > 0)
        percentCompleted_ = 100.0 * native.currentSteps / native.totalSteps;
}

void AchievementGpgs::ReportProgress(Callback<bool> callback)
{
    if (native_.type != AchievementType::Standart)
        throw NotImplementedError("");
    if (socialGpgs_) {
        socialGpgs_->ReportProgress(Id(), percentCompleted_, std::move(callback));
    } else {
        CustomDebug::LogError("Can't report progress for achievement!");
        // Without a service the caller still gets its answer.
        callback(false);
    }
}

} // namespace framework::android

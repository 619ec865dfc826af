/*
 * Wraps one native achievement record and serves it through two interfaces, as the achievement and
 * as its description. Most getters read the record directly, while the percentage and the report
 * date are held beside it. `ReportProgress` sends the id and that percentage to the social
 * service.
 */
#pragma once

#include "framework/android/games/ISocialGpgs.h"
#include "framework/android/games/NativeRecords.h"

namespace framework::android {

/// An achievement and its description in one.
class AchievementGpgs final : public IAchievement, public IAchievementDescription {
public:
    // Starts with a default record and 0 percent, so the id and the percentage must be set before
    // a report.
    explicit AchievementGpgs(ISocialGpgs* socialGpgs) : socialGpgs_(socialGpgs) {}
    AchievementGpgs(const NativeAchievement& native, ISocialGpgs* socialGpgs);

    const std::string& Id() const override { return native_.id; }
    void SetId(std::string id) override { native_.id = std::move(id); }
    const std::string& Title() const override { return native_.name; }
    const std::string& AchievedDescription() const override { return native_.description; }
    // The record has one description, which serves both before and after the unlocking.
    const std::string& UnachievedDescription() const override { return native_.description; }
    int Points() const override { return static_cast<int>(native_.xpValue); }

    double PercentCompleted() const override { return percentCompleted_; }
    // Changes only the number that the next report sends: `Completed` goes by the record's state,
    // so 100 here does not make it true.
    void SetPercentCompleted(double percent) override { percentCompleted_ = percent; }
    bool Completed() const override { return native_.state == AchievementState::Unlocked; }
    bool Hidden() const override { return native_.state == AchievementState::Hidden; }
    bool IsIncremental() const { return native_.type == AchievementType::Incremental; }
    int CurrentSteps() const { return native_.currentSteps; }
    int TotalSteps() const { return native_.totalSteps; }
    DateTime LastReportedDate() const override { return lastReportedDate_; }

    /// Only a standard achievement can be reported; any other throws `NotImplementedError`.
    void ReportProgress(Callback<bool> callback) override;

private:
    Ref<ISocialGpgs> socialGpgs_;
    NativeAchievement native_;
    double percentCompleted_ = 0;
    // Converted once, in the constructor that takes a record; the other constructor leaves the
    // default date.
    DateTime lastReportedDate_;
};

} // namespace framework::android

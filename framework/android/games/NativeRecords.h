/*
 * Plain value records for a user profile, achievements and scores, each filled by a static reader
 * from JSON text. A reader's result is optional, so a caller can tell a text that could not be
 * read from one that was. SocialGpgs wraps the achievement and score records in the objects it
 * hands to the game.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/DateTime.h"
#include "platform/math/Math.h"

// What the Android library's JSON holds. Each reader gives nothing for a text that is empty, null or unreadable.

namespace framework::android {

// The numbers are fixed by hand, and zero is Unlocked, so a record whose state was never filled in
// counts as unlocked, not hidden.
NAMED_ENUM(AchievementState, Unlocked = 0, Revealed = 1, Hidden = 2);
NAMED_ENUM(AchievementType, Standart = 0, Incremental = 1);

struct NativeUserProfile {
    static std::optional<NativeUserProfile> Read(const std::string& json);
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;
};

struct NativeAchievement {
    static std::optional<std::vector<NativeAchievement>> ReadList(const std::string& json);
    DateTime LastReportedDate() const;
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    AchievementState state{};
    AchievementType type{};
    /// Milliseconds since the Unix epoch.
    std::int64_t lastUpdatedTimestamp = 0;
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;
};

struct NativeScore {
    // Read takes the text of one score, as sent for the current player; ReadList takes a whole
    // list.
    static std::optional<NativeScore> Read(const std::string& json);
    static std::optional<std::vector<NativeScore>> ReadList(const std::string& json);
    DateTime Date() const;
    std::string ToString() const;

    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    std::int64_t rank = 0;
};

} // namespace framework::android

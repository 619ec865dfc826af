/*
 * Abstract interfaces for a games service: users, achievements, scores and leaderboards, with one
 * program-wide slot for the service in use. Requests take a callback instead of returning their
 * result. Some callbacks carry a loaded list, others only a bool, after which the data is read
 * from the object that was asked. An achievement, score or leaderboard holds its own settings, so
 * these are set first and the request is made on the object afterwards.
 */
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The engine's view of a games service, whichever one stands behind it.

namespace platform {

// A declaration is enough, since the interfaces only pass shared pointers to it. Code that looks
// inside a texture needs the full type.
class Texture;

enum class UserState { Online = 0, Away = 1, Busy = 2, Offline = 3 };
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };
enum class UserScope { Everyone = 0, Friends = 1 };

/// A run of places on a leaderboard.
struct RankRange {
    // The run is a start and a length, not a start and an end: first 11 with count 10 covers
    // places 11 to 20. The defaults describe an empty run.
    int first = 0;
    int count = 0;
};

/// What a request for a list gives: nothing when it failed.
template <class Item>
using LoadedList = std::optional<std::vector<std::shared_ptr<Item>>>;
// An empty list is a success that found nothing, while nullopt is a failure, so test for a value
// before looking at the size. The list comes by reference: a callback that wants it later must
// copy it, and the shared pointers then keep the items alive.
template <class Item>
using ListCallback = Callback<const LoadedList<Item>&>;

class IUserProfile {
public:
    virtual ~IUserProfile() = default;

    virtual std::string UserName() const = 0;
    virtual std::string Id() const = 0;
    virtual bool IsFriend() const { return false; }
    virtual UserState State() const = 0;
    // Null by default, so a caller must be ready for a user without a picture.
    virtual std::shared_ptr<Texture> Image() const { return nullptr; }
};

// The virtual base lets one class combine this interface with a profile implementation that also
// inherits IUserProfile virtually, and still hold a single IUserProfile. The price is that getting
// from an IUserProfile back to an ILocalUser takes dynamic_cast, as static_cast does not compile
// across a virtual base.
class ILocalUser : public virtual IUserProfile {
public:
    virtual bool Authenticated() const = 0;
    virtual bool Underage() const = 0;
    virtual LoadedList<IUserProfile> Friends() const = 0;

    virtual void Authenticate(Callback<bool> callback) = 0;
    /// Also gives the reason for a failure.
    virtual void AuthenticateWithReason(Callback<bool, const std::string&> callback) = 0;
    // The callback tells only whether it worked; the list itself is read from Friends().
    virtual void LoadFriends(Callback<bool> callback) = 0;
};

class IAchievement {
public:
    virtual ~IAchievement() = default;

    // Given by reference, so an implementation must store the string and cannot build it on the
    // fly.
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual double PercentCompleted() const = 0;
    virtual void SetPercentCompleted(double percent) = 0;
    virtual bool Completed() const = 0;
    virtual bool Hidden() const = 0;
    virtual DateTime LastReportedDate() const = 0;

    // Takes neither id nor percentage: both come from the object, so SetId and SetPercentCompleted
    // belong before it.
    virtual void ReportProgress(Callback<bool> callback) = 0;
};

class IAchievementDescription {
public:
    virtual ~IAchievementDescription() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& AchievedDescription() const = 0;
    virtual const std::string& UnachievedDescription() const = 0;
    virtual bool Hidden() const = 0;
    virtual int Points() const = 0;
    virtual std::shared_ptr<Texture> Image() const { return nullptr; }
};

class IScore {
public:
    virtual ~IScore() = default;

    virtual const std::string& LeaderboardID() const = 0;
    virtual void SetLeaderboardID(std::string id) = 0;
    virtual std::int64_t Value() const = 0;
    virtual void SetValue(std::int64_t value) = 0;
    virtual DateTime Date() const = 0;
    virtual const std::string& FormattedValue() const = 0;
    virtual const std::string& UserID() const = 0;
    virtual int Rank() const = 0;

    // Sends what SetLeaderboardID and SetValue have stored, as it has no parameters for them.
    virtual void ReportScore(Callback<bool> callback) = 0;
};

class ILeaderboard {
public:
    virtual ~ILeaderboard() = default;

    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual std::string Title() const = 0;
    virtual std::uint32_t MaxRange() const = 0;
    virtual TimeScope GetTimeScope() const = 0;
    virtual void SetTimeScope(TimeScope scope) = 0;
    virtual UserScope GetUserScope() const = 0;
    virtual void SetUserScope(UserScope scope) = 0;
    virtual RankRange Range() const = 0;
    virtual void SetRange(RankRange range) = 0;
    virtual void SetUserFilter(const std::vector<std::string>& userIDs) = 0;

    // The id, scopes, range and user filter make up the query and are set before this call.
    // Success arrives as a bool, and the results are then read from Scores() and LocalUserScore().
    virtual void LoadScores(Callback<bool> callback) = 0;
    virtual bool Loading() const = 0;
    virtual std::vector<std::shared_ptr<IScore>> Scores() const = 0;
    virtual std::shared_ptr<IScore> LocalUserScore() const = 0;
};

class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    // A plain pointer: the caller does not own the user and must not delete it.
    virtual ILocalUser* LocalUser() const = 0;
    // The user comes by plain reference, which does not prolong its life until the callback runs.
    virtual void Authenticate(ILocalUser& user, Callback<bool> callback) = 0;
    virtual void AuthenticateWithReason(ILocalUser& user, Callback<bool, const std::string&> callback) = 0;
    virtual void LoadFriends(ILocalUser& user, Callback<bool> callback) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIDs, ListCallback<IUserProfile> callback) = 0;

    /// `progress` is in per cent.
    virtual void ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) = 0;
    virtual void LoadAchievements(ListCallback<IAchievement> callback) = 0;
    virtual void LoadAchievementDescriptions(ListCallback<IAchievementDescription> callback) = 0;
    virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
    virtual void ShowAchievementsUI() = 0;

    virtual void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, ListCallback<IScore> callback) = 0;
    // Unlike the overload above, which hands a list to its callback, this one works on the
    // caller's board and reports only success.
    virtual void LoadScores(ILeaderboard& board, Callback<bool> callback) = 0;
    virtual bool GetLoading(const ILeaderboard& board) const = 0;
    virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// The games service that code written against these interfaces uses.
class Social {
public:
    static ISocialPlatform* Active() { return active_; }
    static void SetActive(ISocialPlatform* service) { active_ = service; }

private:
    // Being inline, it is defined here once for the whole program and needs no source file.
    static inline Ref<ISocialPlatform> active_;
};

} // namespace platform

#pragma once

#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelPlayer.h"

namespace game::level {
class BaseCharacter;
}

namespace tools {

/// A phone's screen, in pixels.
struct ScreenSize {
    int width = 540;
    int height = 960;
};

/// The two shapes of phone that the interface is laid out for, at either end of its range.
struct ScreenShape {
    const char* name;
    ScreenSize size;
};
inline constexpr std::array<ScreenShape, 2> kScreenShapes{{{"9:16", {540, 960}}, {"9:21", {420, 980}}}};

/// The number in a level file's name; nothing for a file with another kind of name.
std::optional<int> LevelNumber(const std::filesystem::path& path);

/// One attempt at a level file in the real game, with a record of all that happens. One to a process.
class Trial : public platform::Trackable {
public:
    enum class Fate { Waiting, OnTheWay, Escaped, Killed };

    struct Prisoner {
        platform::Ref<game::level::BaseCharacter> character;
        Fate fate = Fate::Waiting;
        /// Where the feet were in each frame of play, until the prisoner escaped or died.
        std::vector<platform::Vec2> trail;
    };

    struct Setup {
        LevelPlayer::Aim aim = LevelPlayer::Aim::World;
        ScreenSize screen;
        /// Plays the level at its place in the campaign rather than as the first level, so that the interface shows
        /// what it shows there, such as the banner from the third level on.
        bool isInCampaign = false;
    };

    /// Starts the game and runs it until the level stands on its start screen.
    explicit Trial(const std::filesystem::path& path) : Trial(path, Setup{}) {}
    Trial(const std::filesystem::path& path, const Setup& setup);

    Session& GetSession() { return session_; }
    const content::LevelFile& File() const { return file_; }
    const std::vector<Prisoner>& Prisoners() const { return prisoners_; }

    /// Starts play `delay` seconds later than it could, and plays to the end, closing any shop.
    void Play(const std::vector<content::Stroke>& strokes, float delay = 0);
    /// The same in steps: `Begin` starts play, and each `Continue` draws the strokes that it has not drawn yet and
    /// watches until the level ends or the prisoners have stood still for a while.
    void Begin(float delay = 0);
    LevelPlayer::Outcome Continue(const std::vector<content::Stroke>& strokes);
    /// Why the strokes could not be drawn to their end; empty when they could.
    const std::string& Obstacle() const { return obstacle_; }
    /// After a win: runs on until the car has gone and the level has reported.
    void WatchGetaway();

    /// Since the first touch, which starts play.
    bool IsPlaying() const { return isPlaying_; }
    /// Game seconds since play started.
    float PlayTime() const { return player_.PlayTime(); }
    bool IsWon() const { return outcome_ == LevelPlayer::Outcome::Won; }
    /// Won, with nobody left behind or killed.
    bool IsWonByAll() const;
    /// See `LevelPlayer::Drifts`.
    const std::vector<float>& Drifts() const { return player_.Drifts(); }
    /// Won with three stars and every pickup.
    bool IsPerfect() const;
    bool HasEarlyDeath() const { return hasEarlyDeath_; }
    /// Logged errors, and prisoners outside the level's bounds.
    std::vector<std::string> Faults() const;

    /// One line: how it ended, and what was lost or left behind.
    std::string Summary() const;
    /// What happened when, and where the prisoners were every half second.
    std::string Timeline() const;

private:
    struct Pickup {
        std::string name;
        platform::Vec2 position;
        bool isTaken = false;
    };

    void WatchPrisoners();
    template <class Kind>
    void WatchPickups();
    void RecordFrame();
    void RecordStroke(int index, bool isDown);
    void SetFate(size_t prisoner, Fate fate, std::string_view verb);
    void Note(const std::string& text);
    int Stars() const;

    Session session_;
    content::LevelFile file_;
    LevelPlayer player_;
    std::vector<Prisoner> prisoners_;
    std::vector<Pickup> pickups_;
    std::vector<std::string> notes_;
    std::optional<std::string> strayPrisoner_;
    std::optional<LevelPlayer::Outcome> outcome_;
    /// Why the strokes could not be drawn to their end.
    std::string obstacle_;
    float seconds_ = 0;
    bool isPlaying_ = false;
    bool hasEarlyDeath_ = false;
};

} // namespace tools

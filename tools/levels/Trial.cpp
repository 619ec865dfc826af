/*
 * Runs one level file in a game session, lets a player draw strokes in it and turns what happens
 * into a verdict and a report. The constructor brings the session to the loaded level and
 * subscribes to its prisoners, pickups, fights, strokes and frames. From then on the callbacks
 * fill the fates, trails and notes while Begin and Continue drive the player. The report methods
 * at the end only read that state, so they describe the trial as far as it has been played.
 */
#include "tools/levels/Trial.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelInfo.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/objects/pickups/BaseCollectableObject.h"
#include "game/level/objects/pickups/GameplayKey.h"
#include "game/level/objects/pickups/GoldBar.h"
#include "game/level/objects/pickups/TreasureBase.h"
#include "game/shell/state/GamePrefs.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

using namespace game;

namespace tools {
namespace {

/// Roughly the location and palette in which the campaign shows a level of that number.
void DressFor(int number)
{
    // Integer division groups neighbouring levels: number 17 gives palette 4, hence location index
    // 1, next location 2 and colour scheme 5. From number 48 the palettes start over.
    constexpr int kLevelsToAPalette = 4;
    constexpr int kPalettesToALocation = 3;
    constexpr int kPalettes = 12;
    const int palette = number / kLevelsToAPalette % kPalettes;
    Preferences::SetInt(GamePrefs::CurrentLocationIndex, palette / kPalettesToALocation);
    Preferences::SetInt(GamePrefs::NextLocationIndex, palette / kPalettesToALocation + 1);
    Preferences::SetInt(GamePrefs::CurrentColorSchemeType, palette + 1);
}

} // namespace

// The whole stem has to be a non-negative number: "12" gives 12, while "12b", "-3" and an empty
// stem give nothing. Reading `*end` is fine even at the end of the text, since a std::string is
// null-terminated.
std::optional<int> LevelNumber(const std::filesystem::path& path)
{
    const std::string stem = path.stem().string();
    int number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    return error == std::errc{} && *end == '\0' && number >= 0 ? std::optional(number) : std::nullopt;
}

Trial::Trial(const std::filesystem::path& path, const Setup& setup)
    : session_({.width = setup.screen.width, .height = setup.screen.height}),
      file_(content::LevelFile::Load(std::filesystem::absolute(path))), player_(session_, setup.aim)
{
    PlaceLevel(path);
    DressFor(LevelNumber(path).value_or(0));
    // The file stands in for the first common level; at the third, whose place is no special level's, the game
    // shows what it shows from there on.
    constexpr int kThirdLevel = 3;
    // The number in the file name counts from zero here, so number 2 is the third level. A name
    // that is no number counts as 0 and leaves the preference alone.
    if (setup.isInCampaign && file_.category == level::LevelCategoryType::Common &&
        LevelNumber(path).value_or(0) + 1 >= kThirdLevel)
        Preferences::SetInt(GamePrefs::CurrentLevel, kThirdLevel);
    session_.Do("set consent none");
    // An error also ends the wait, so that a level that fails to load is reported by its own
    // message.
    session_.RunUntil([this] { return FindLevel() || !session_.Errors().empty(); }, 60, "the level");
    if (!FindLevel())
        throw CommandError(session_.Errors().front());

    // The watchers search the children of the current level, so they can run only once it has been
    // found.
    WatchPrisoners();
    WatchPickups<level::GameplayKey>();
    WatchPickups<level::TreasureBase>();
    WatchPickups<level::BaseCollectableObject>();
    WatchPickups<level::GoldBar>();
    CurrentLevel().OnFightsStateChanged.Subscribe(this, [this](level::LevelBase& level) {
        Note(level.HasActiveFights() ? "a fight begins" : "the fighting is over");
    });
    player_.OnStroke.Subscribe(this, &Trial::RecordStroke);
    session_.OnFrame.Subscribe(this, &Trial::RecordFrame);
}

void Trial::WatchPrisoners()
{
    for (level::BaseCharacter* character : CurrentLevel().GetObject().GetAllInChildren<level::BaseCharacter>()) {
        // The callbacks hold the index and not a reference, because the vector may move its
        // elements as it grows. The trail starts with one position, which lets SetFate and Summary
        // call `back()` at any time.
        const size_t index = prisoners_.size();
        prisoners_.push_back(
            {character, character->IsActivated() ? Fate::OnTheWay : Fate::Waiting, {character->Position()}});
        character->OnJumpingStarted.Subscribe(
            this, [this, index](level::BaseCharacter&) { SetFate(index, Fate::Escaped, "escapes"); });
        character->OnCharacterKilled.Subscribe(this, [this, index](level::BaseCharacter&) {
            // A death before Begin cannot come from a stroke, so it is remembered separately.
            hasEarlyDeath_ |= !isPlaying_;
            SetFate(index, Fate::Killed, "DIES");
        });
    }
}

template <class Kind>
void Trial::WatchPickups()
{
    for (Kind* pickup : CurrentLevel().GetObject().GetAllInChildren<Kind>()) {
        // The object that the level file's entry made is named after its kind.
        const Transform* entry = &pickup->GetTransform();
        // Climbs to the direct child of the level: a pickup nested two objects deep is still
        // listed under the name of its topmost one, but at its own position.
        while (entry->Parent() != &CurrentLevel().GetTransform())
            entry = entry->Parent();

        const size_t index = pickups_.size();
        pickups_.push_back({entry->Name(), pickup->GetTransform().Position()});
        pickup->OnPickedUp.Subscribe(this, [this, index](Kind&) {
            // Only the first event is noted, even if the object reports being picked up again.
            if (!std::exchange(pickups_[index].isTaken, true))
                Note(fmt::format("{} of {} is taken", pickups_[index].name, PointText(pickups_[index].position)));
        });
    }
}

void Trial::Play(const std::vector<content::Stroke>& strokes, float delay)
{
    Begin(delay);
    Continue(strokes);
}

void Trial::Begin(float delay)
{
    player_.Start(file_.solution.beat, delay);
    isPlaying_ = true;
}

// Outcome and time are overwritten by each call, so the reports speak of the latest one. A shop
// that opens is closed and the same strokes are handed to the player again. A failed command ends
// the call as Stuck, and its message is kept for Summary.
LevelPlayer::Outcome Trial::Continue(const std::vector<content::Stroke>& strokes)
{
    try {
        while ((outcome_ = player_.Play(strokes)) == LevelPlayer::Outcome::ShopOpened) {
            Note("the shop opens");
            session_.Do("until screen Shop");
            session_.Do("tap closeButton");
            session_.Do("until screen Game");
        }
    } catch (const CommandError& error) {
        obstacle_ = error.what();
        outcome_ = LevelPlayer::Outcome::Stuck;
    }
    seconds_ = player_.PlayTime();
    return *outcome_;
}

void Trial::WatchGetaway()
{
    // The subscription outlives this function, so the flag is shared with the callback; a plain
    // local captured by reference would dangle.
    const auto hasReported = std::make_shared<bool>(false);
    CurrentLevel().OnLevelFinished.Subscribe(this, [hasReported](bool) { *hasReported = true; });
    session_.RunUntil([&] { return *hasReported; }, 20, "the car to drive off");
}

void Trial::RecordFrame()
{
    for (size_t index = 0; index < prisoners_.size(); ++index) {
        auto& [character, fate, trail] = prisoners_[index];
        // The trail of an escaped or dead prisoner stops here, which keeps its last entry at the
        // place the reports name.
        if (!character || fate == Fate::Escaped || fate == Fate::Killed)
            continue;

        const Vec2 position = character->Position();
        // Before play only the latest position is kept, so that the trail's first entry matches
        // the start of play and Timeline can turn indices into seconds.
        if (!isPlaying_)
            trail.clear();
        trail.push_back(position);
        if (fate == Fate::Waiting && character->IsActivated())
            SetFate(index, Fate::OnTheWay, "joins");
        // Only the first stray is kept; later ones don't replace it.
        if (!strayPrisoner_ && !file_.Bounds().Contains(position))
            strayPrisoner_ = fmt::format("prisoner {} left the level at {}", index + 1, PointText(position));
    }
}

void Trial::RecordStroke(int index, bool isDown)
{
    Note(fmt::format("stroke {} {}", index + 1, isDown ? "begins" : "ends"));
}

void Trial::SetFate(size_t prisoner, Fate fate, std::string_view verb)
{
    prisoners_[prisoner].fate = fate;
    Note(fmt::format("prisoner {} {} at {}", prisoner + 1, verb, PointText(prisoners_[prisoner].trail.back())));
}

void Trial::Note(const std::string& text)
{
    notes_.push_back(isPlaying_ ? fmt::format("{:.1f}s {}", player_.PlayTime(), text)
                                : "before the first touch " + text);
}

int Trial::Stars() const
{
    const auto escaped = std::ranges::count(prisoners_, Fate::Escaped, &Prisoner::fate);
    return level::LevelInfo::StarsFor(static_cast<int>(escaped), static_cast<int>(prisoners_.size()));
}

bool Trial::IsWonByAll() const
{
    return IsWon() &&
           std::ranges::all_of(prisoners_, [](const Prisoner& prisoner) { return prisoner.fate == Fate::Escaped; });
}

bool Trial::IsPerfect() const
{
    // A level without pickups passes the last condition, as `all_of` is true for an empty list.
    return IsWon() && Stars() == level::LevelInfo::kMaxStars && std::ranges::all_of(pickups_, &Pickup::isTaken);
}

std::vector<std::string> Trial::Faults() const
{
    std::vector<std::string> faults = session_.Errors();
    if (strayPrisoner_)
        faults.push_back(*strayPrisoner_);
    return faults;
}

std::string Trial::Summary() const
{
    std::vector<std::string> parts;
    // Anything neither won nor lost reads as stuck, including a trial that has no outcome yet.
    if (IsWon())
        parts.push_back(fmt::format("won in {:.1f} s with {} star(s)", seconds_, Stars()));
    else
        parts.push_back(
            fmt::format("{} after {:.1f} s", outcome_ == LevelPlayer::Outcome::Lost ? "lost" : "stuck", seconds_));
    if (!obstacle_.empty())
        parts.push_back(obstacle_);

    // Indexed by the numeric value of Fate, so the texts must keep the order of that enum. The
    // loop skips escaped prisoners, so they need no text.
    constexpr std::array kFates{"was never reached", "is left", "", "died"};
    for (size_t index = 0; index < prisoners_.size(); ++index)
        if (const Prisoner& prisoner = prisoners_[index]; prisoner.fate != Fate::Escaped)
            parts.push_back(fmt::format("prisoner {} {} at {}", index + 1,
                                        kFates.at(static_cast<size_t>(prisoner.fate)),
                                        PointText(prisoner.trail.back())));
    for (const Pickup& pickup : pickups_)
        if (!pickup.isTaken)
            parts.push_back(fmt::format("missed the {} of {}", pickup.name, PointText(pickup.position)));
    return fmt::format("{}", fmt::join(parts, "; "));
}

std::string Trial::Timeline() const
{
    constexpr size_t kFramesToASample = 30;
    std::string text = fmt::format("{}", fmt::join(notes_, "; "));
    for (size_t index = 0; index < prisoners_.size(); ++index) {
        const std::vector<Vec2>& trail = prisoners_[index].trail;
        text += fmt::format("\nprisoner {}:", index + 1);
        std::optional<Vec2> last;
        for (size_t frame = 0; frame < trail.size(); frame += kFramesToASample) {
            // Compares with the last printed point, not the last sample, so slow movement still
            // shows: at 0.15 a sample, the first step is skipped and the second, 0.3 away, is
            // printed.
            if (last && glm::distance(*last, trail[frame]) < 0.2f)
                continue;
            // The index in the trail times the fixed step is the time since play began, rounded to
            // a tenth; `:g` then prints 2 rather than 2.0.
            text += fmt::format(" {:g}s({:.1f},{:.1f})", std::round(frame * Time::kFixedStep * 10) / 10, trail[frame].x,
                                trail[frame].y);
            last = trail[frame];
        }
    }
    return text;
}

} // namespace tools

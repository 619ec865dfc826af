/*
 * Advances the playbacks of one layer, blends them into a pose and queues cues, entries and exits
 * as reports. An update first moves every playback on, then drops those that are fully covered,
 * and last makes at most one change of state. Mixing reads the same list from the newest playback
 * back to the oldest. The motions must be bound to the skeleton before they are mixed.
 */
#include "platform/animation/LayerPlayer.h"

#include "platform/animation/Animator.h"

namespace platform {
namespace {

// Lets a time that rounding left just short of a mark count as having reached it.
constexpr double kEndTolerance = 1e-4;

void BindMotion(const Motion& motion, Skeleton& skeleton, Transform& root)
{
    if (motion.GetClip())
        skeleton.Bind(*motion.GetClip(), root);
    // Binds the clips of every stop, whatever the parameter says now, since any of them may gain
    // weight later.
    for (const Motion::Stop& stop : motion.Stops())
        BindMotion(stop.motion, skeleton, root);
}

/// The cues in (from, to], both counted in passes.
void CollectCues(const Clip& clip, double from, double to, std::vector<LayerPlayer::Report>& reports)
{
    // A long update can span several passes: from 0.4 to 1.6, a looping cue at 0.5 is reported
    // twice, at 0.4999 and 1.4999. Without looping only pass 0 counts, so a finished clip does not
    // repeat its cues.
    const int firstPass = clip.IsLooping() ? std::max(static_cast<int>(from) - 1, 0) : 0;
    const int lastPass = clip.IsLooping() ? static_cast<int>(to) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (const Clip::Cue& cue : clip.Cues())
            if (const double at = pass + cue.time - kEndTolerance; from < at && at <= to)
                reports.push_back({.cue = &cue});
}

} // namespace

// Keeps references to the layer and the animator, so both must outlive the player.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Animator& animator)
    : weight(layer.weight), layer_(layer), animator_(animator)
{
    const auto checkExits = [this](const AnimatorState& state) {
        for (const AnimatorState::Exit& exit : state.exits)
            if (!FindState(exit.to))
                throw std::invalid_argument(fmt::format("An animator exit leads to the unknown state '{}'", exit.to));
    };
    checkExits(layer.anyState);
    for (const AnimatorState& state : layer.states) {
        checkExits(state);
        // A state without behaviours gets an empty entry too, which keeps the indices equal to
        // those of the layer's states.
        auto& behaviours = behavioursByState_.emplace_back();
        for (const auto make : state.behaviours)
            behaviours.push_back(make());
    }
    Restart();
}

void LayerPlayer::Bind(Skeleton& skeleton, Transform& root) const
{
    for (const AnimatorState& state : layer_.states)
        BindMotion(state.motion, skeleton, root);
}

std::vector<StateBehaviour*> LayerPlayer::Behaviours() const
{
    std::vector<StateBehaviour*> all;
    for (const auto& behaviours : behavioursByState_)
        for (const auto& behaviour : behaviours)
            all.push_back(behaviour.get());
    return all;
}

const std::string& LayerPlayer::StateName() const
{
    return playing_.empty() ? layer_.anyState.name : layer_.states[playing_.back().state].name;
}

void LayerPlayer::Restart()
{
    playing_.clear();
    // The first state starts at full weight. Its entry is reported by the next update, as there is
    // no list to report to here.
    if (!layer_.states.empty())
        playing_.push_back({.state = 0});
    requested_.reset();
    hasReportedFirstState_ = false;
}

bool LayerPlayer::Request(std::string_view state, float fade)
{
    // The change waits for the next update. A later request replaces it, while an unknown name
    // leaves it as it was.
    const auto index = FindState(state);
    if (index)
        requested_ = Change{*index, fade};
    return index.has_value();
}

void LayerPlayer::Advance(float seconds, std::vector<Report>& reports)
{
    if (playing_.empty())
        return;
    if (!std::exchange(hasReportedFirstState_, true))
        ReportState(true, reports);

    // States that are fading out keep moving but report no cues.
    for (Playback& playback : playing_)
        AdvancePlayback(playback, seconds, &playback == &playing_.back() ? &reports : nullptr);
    // A second playback at full weight hides the first one completely. With weights 1, 1 and 0.4
    // the first goes and the other two stay.
    while (playing_.size() > 1 && playing_[1].weight >= 1)
        playing_.erase(playing_.begin());

    // A request goes before any exit, and the exits of any state before those of the present one.
    // Exits are tested against the times just advanced.
    auto change = std::exchange(requested_, {});
    if (!change)
        change = TakeExit(layer_.anyState);
    if (!change)
        change = TakeExit(layer_.states[playing_.back().state]);
    if (change)
        Enter(*change, reports);
}

void LayerPlayer::Mix(const Skeleton& skeleton, Skeleton::Pose& pose) const
{
    if (weight <= 0)
        return;
    // Each state covers the earlier ones by its own weight.
    const Skeleton::Pose below = pose;
    // With a layer weight of 1, a newest state at 0.25 takes 0.25 and leaves 0.75 to the one
    // before it. All differences are taken from the same copy, so the order of adding does not
    // alter the result.
    float uncovered = weight;
    for (auto playback = playing_.rbegin(); playback != playing_.rend() && uncovered > 0; ++playback) {
        const float share = uncovered * playback->weight;
        uncovered -= share;
        for (const auto [clip, clipWeight] : ClipsOf(*playback)) {
            const double time = playback->time;
            // A loop at 2.3 passes shows 0.3; any other clip holds its last moment.
            const double phase = clip->IsLooping() ? time - std::floor(time) : std::min(time, 1.0);
            skeleton.Accumulate(*clip, static_cast<float>(phase), share * clipWeight, below, pose);
        }
    }
}

std::optional<size_t> LayerPlayer::FindState(std::string_view name) const
{
    const auto state = std::ranges::find(layer_.states, name, &AnimatorState::name);
    return state == layer_.states.end() ? std::nullopt : std::optional<size_t>(state - layer_.states.begin());
}

void LayerPlayer::CollectClips(const Motion& motion, float share, std::vector<WeightedClip>& clips) const
{
    if (share <= 0)
        return;
    if (motion.GetClip()) {
        clips.push_back({motion.GetClip(), share});
        return;
    }
    const float value = animator_.Float(motion.Parameter());
    const auto& stops = motion.Stops();
    // The search needs at least one stop, and the stops in rising order of value. For stops at 0,
    // 2 and 6, a value of 3 lies between 2 and 6 and gives the upper one a quarter of the share.
    // Beyond either end, both sides are the outermost stop.
    const auto above = std::ranges::upper_bound(stops, value, {}, &Motion::Stop::value);
    const Motion::Stop& low = above == stops.begin() ? *above : *std::prev(above);
    const Motion::Stop& high = above == stops.end() ? low : *above;
    const float mix = InverseLerp(low.value, high.value, value);
    CollectClips(low.motion, share * (1 - mix), clips);
    CollectClips(high.motion, share * mix, clips);
}

std::vector<LayerPlayer::WeightedClip> LayerPlayer::ClipsOf(const Playback& playback) const
{
    std::vector<WeightedClip> clips;
    CollectClips(layer_.states[playback.state].motion, 1, clips);
    return clips;
}

void LayerPlayer::AdvancePlayback(Playback& playback, float seconds, std::vector<Report>* reports) const
{
    // With a fade of 0.2 seconds, an update of 0.05 adds a quarter.
    playback.weight = playback.fade > 0 ? std::min(playback.weight + seconds / playback.fade, 1.0f) : 1;

    // Rates are mixed, not lengths, so that a little of a slow idle does not drag a whole run down.
    const std::vector<WeightedClip> clips = ClipsOf(playback);
    double passesPerSecond = 0;
    // A one-second clip at 0.75 and a half-second clip at 0.25 give 0.75 + 0.5 = 1.25 passes per
    // second. All clips of the blend share that one time, so they stay in step.
    for (const auto [clip, clipWeight] : clips)
        passesPerSecond += clip->Seconds() > 0 ? clipWeight / clip->Seconds() : 0;
    const auto& pace = layer_.states[playback.state].pace;
    const double rate = pace ? std::max(animator_.Float(*pace), 0.0f) : 1;

    // The first update counts from -1, so that a cue at 0, which is due at -0.0001, is still
    // caught.
    const double from = std::exchange(playback.hasAdvanced, true) ? playback.time : -1;
    // A motion without length is at its end at once.
    playback.time = passesPerSecond > 0 ? playback.time + seconds * rate * passesPerSecond : 1;
    // Only the heaviest clip reports, or a blend of similar clips would fire the same event
    // several times.
    if (reports)
        CollectCues(*std::ranges::max(clips, {}, &WeightedClip::weight).clip, from, playback.time, *reports);
}

bool LayerPlayer::Holds(const When& condition) const
{
    const float value = animator_.Float(condition.parameter);
    switch (condition.test) {
    case When::Test::Trigger:
        return value != 0;
    case When::Test::Equal:
        return value == condition.value;
    case When::Test::Above:
        return value > condition.value;
    case When::Test::Below:
        return value < condition.value;
    case When::Test::AtEnd:
        // Time counts passes, so for a loop this stays true once the first pass is over.
        return playing_.back().time >= 1 - kEndTolerance;
    }
    return false;
}

std::optional<LayerPlayer::Change> LayerPlayer::TakeExit(const AnimatorState& from)
{
    const auto isTrigger = [](const When& condition) { return condition.test == When::Test::Trigger; };
    for (const AnimatorState::Exit& exit : from.exits) {
        // The first exit whose conditions all hold wins; one without conditions always holds.
        if (!std::ranges::all_of(exit.conditions, [this](const When& condition) { return Holds(condition); }))
            continue;
        const size_t to = *FindState(exit.to);
        // Without this, a lasting condition would enter the same state afresh in every update. A
        // trigger may do so, because taking the exit clears it.
        if (&from == &layer_.anyState && to == playing_.back().state &&
            std::ranges::none_of(exit.conditions, isTrigger))
            continue;
        // Only the exit that is taken uses up its triggers; the others stay set.
        for (const When& condition : exit.conditions)
            if (isTrigger(condition))
                animator_.ClearTrigger(condition.parameter);
        return Change{to, exit.fade};
    }
    return std::nullopt;
}

void LayerPlayer::Enter(Change change, std::vector<Report>& reports)
{
    // Must come before the list changes, because the report is about the last playback.
    ReportState(false, reports);
    if (change.fade <= 0)
        playing_.clear();
    playing_.push_back({.state = change.state, .weight = change.fade > 0 ? 0.0f : 1.0f, .fade = change.fade});
    ReportState(true, reports);
}

void LayerPlayer::ReportState(bool isEntry, std::vector<Report>& reports) const
{
    for (const auto& behaviour : behavioursByState_[playing_.back().state])
        reports.push_back({.behaviour = behaviour.get(), .isEntry = isEntry});
}

} // namespace platform

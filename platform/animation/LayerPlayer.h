#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Skeleton.h"

namespace platform {

class Animator;

/// Runs one layer of an animator: its present state, and the earlier ones that are still fading out.
class LayerPlayer {
public:
    /// What an update has to tell the game: a clip event, or else an entry or exit.
    struct Report {
        const Clip::Cue* cue = nullptr;
        StateBehaviour* behaviour = nullptr;
        bool isEntry = false;
    };

    /// Throws when an exit leads to a state that the layer lacks.
    LayerPlayer(const AnimatorLayer& layer, Animator& animator);
    LayerPlayer(LayerPlayer&&) = default;

    void Bind(Skeleton& skeleton, Transform& root) const;
    std::vector<StateBehaviour*> Behaviours() const;
    const std::string& StateName() const;

    void Restart();
    /// False when the layer has no such state.
    bool Request(std::string_view state, float fade);
    void Advance(float seconds, std::vector<Report>& reports);
    /// Lays this layer over `pose`.
    void Mix(const Skeleton& skeleton, Skeleton::Pose& pose) const;

    float weight;

private:
    struct Playback {
        size_t state;
        /// Passes through the motion so far.
        double time = 0;
        float weight = 1;
        float fade = 0;
        bool hasAdvanced = false;
    };
    struct WeightedClip {
        const Clip* clip;
        float weight;
    };
    struct Change {
        size_t state;
        float fade;
    };

    std::optional<size_t> FindState(std::string_view name) const;
    void CollectClips(const Motion& motion, float share, std::vector<WeightedClip>& clips) const;
    std::vector<WeightedClip> ClipsOf(const Playback& playback) const;
    void AdvancePlayback(Playback& playback, float seconds, std::vector<Report>* reports) const;
    bool Holds(const When& condition) const;
    std::optional<Change> TakeExit(const AnimatorState& from);
    void Enter(Change change, std::vector<Report>& reports);
    void ReportState(bool isEntry, std::vector<Report>& reports) const;

    const AnimatorLayer& layer_;
    Animator& animator_;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behavioursByState_;
    /// The present state is the last.
    std::vector<Playback> playing_;
    std::optional<Change> requested_;
    bool hasReportedFirstState_ = false;
};

} // namespace platform

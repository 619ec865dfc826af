#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/RectTransform.h"

namespace game::ui {

/// One level in the row of a `LevelsProgressBar`.
class ProgressBarPoint final : public Component {
public:
    enum class State { None, Incomplete, Current, Complete };

    struct Setup {
        Ref<SceneObject> incompleteStateRoot;
        Ref<SceneObject> currentStateRoot;
        Ref<SceneObject> completeStateRoot;
        State currentState = State::Incomplete;
    };

    explicit ProgressBarPoint(Setup setup) : setup_(std::move(setup)) {}

    State CurrentState() const { return setup_.currentState; }
    /// `None` leaves the views as they are.
    void SetCurrentState(State state);

private:
    void OnCreate() override { SetCurrentState(CurrentState()); }

    Setup setup_;
};

/// A row of points for the levels of this cycle, which shows how far the player has come. It is rebuilt whenever it
/// is enabled.
class LevelsProgressBar final : public Component {
public:
    struct Setup {
        /// Has a layout group that fits its content.
        Ref<RectTransform> pointsRoot;
    };

    explicit LevelsProgressBar(Setup setup) : setup_(std::move(setup)) {}

    void RefreshContent();
    /// Shrinks a row that is wider than the bar.
    void FitPointsRoot();
    const std::vector<Ref<ProgressBarPoint>>& Points() const { return points_; }

private:
    void OnCreate() override;
    void OnEnable() override { shouldRequestContent_ = true; }
    void OnStart() override;
    void OnUpdate() override;

    Setup setup_;
    std::vector<Ref<ProgressBarPoint>> points_;
    bool shouldRequestContent_ = false;
    Vec3 pointsRootDefaultScale_{1};
};

} // namespace game::ui

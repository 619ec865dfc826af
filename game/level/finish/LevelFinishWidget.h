#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Event.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace game::level {

class LevelBase;
class LevelFinishStar;

/// The three stars over the car, lit as prisoners escape. It shows in common levels only.
class LevelFinishWidget final : public Component {
public:
    struct Setup {
        std::vector<Ref<LevelFinishStar>> stars;
        float delayBetweenStars = 0;
        float showDuration = 0;
        Curve showCurve = Curve::EaseInOut();
        float hideDelay = 0;
        float hideDuration = 0;
        Curve hideCurve = Curve::EaseInOut();
    };

    /// The last star that was appearing is there.
    Event<> OnStarsShowingCompleted;

    explicit LevelFinishWidget(Setup setup) : setup_(std::move(setup)) {}

    /// Hidden or hiding.
    bool IsHidden() const { return isHidden_; }
    bool HasShowingStars() const { return showingStarsCount_ > 0; }

    /// False when that star is visible already.
    bool TryShowStar(int index, float showDelay);
    /// `onComplete` runs only after an animated hiding of a widget that was shown.
    void Hide(bool immediately, Callback<> onComplete = {});

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Level_OnCharactersCountChanged(LevelBase& level);

    Setup setup_;
    int showingStarsCount_ = 0;
    bool isHidden_ = false;
};

} // namespace game::level

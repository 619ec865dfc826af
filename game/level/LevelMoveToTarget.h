#pragma once

#include "game/level/LevelBase.h"

namespace game::level {

class Prison;

/// The common level: its prisoners start in the prison.
class LevelMoveToTarget : public LevelBase {
public:
    void FillLevelObjects() override;

protected:
    std::vector<Transform*> CharactersStartAnchors() const override;
    void PlayMusic() override;

private:
    Ref<Prison> prison_;
};

} // namespace game::level

#pragma once

#include "game/level/LevelMoveToTarget.h"

namespace game::level {

/// A bank robbery: every prisoner carries a bag, and the action music plays.
class LevelBonus final : public LevelMoveToTarget {
public:
    void Initialize(int initialCharactersCount) override;
    void Deinitialize() override;

private:
    void PlayMusic() override;
    void Group_OnCharacterAdded(BaseCharactersGroup& group, BaseCharacter& character);
};

} // namespace game::level

#pragma once

#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/ChestGiftType.h"
#include "game/shell/managers/SimpleManager.h"

#include <vector>

namespace game::rewards {

/// Decides the best prize of the chest screens: cars and skins in turn, and coins when both have run out.
class ChestsManager final : public SimpleManager {
public:
    static constexpr ChestGiftType StartGiftType = ChestGiftType::Skin;

    ChestGiftType CurrentBestGiftType() const;
    void SetCurrentBestGiftType(ChestGiftType type);
    /// Called before every chest screen.
    void SkipCurrentBestGiftType();

    /// What a chest may hold: the cheap items and those for a video, except the ones that the shop offers first.
    std::vector<CarSkinType> ClosedCars() const;
    std::vector<CharacterSkinType> ClosedSkins() const;

    /// None when there is nothing left.
    CarSkinType GetRandomCarSkin() const;
    CharacterSkinType GetRandomCharacterSkin() const;

    int ChestsBestCoinPrize() const;
    int SingleChestCoinPrize() const;
};

} // namespace game::rewards

#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// The prisoners' costumes. The numbers are saved.
NAMED_ENUM(CharacterSkinType, None, BlondieGirl, BrunetteGirl, RedheadGirl, OrangeQueen, ColoredQueen, StrippedQueen,
           BlueHooligan, BlackHooligan, RedHooligan, RedThief, OrangeThief, PinkThief, GreenBandit, GreyBandit,
           BlackBandit, BlueCop, DarkCop, LightCop, OrangeHazmatGuy, StrippedHazmatGuy, WhiteHazmatGuy, StarHunter,
           WhiteTrooper, RedTrooper, NakedZombie, DressedZombie, OrangeZombie, YellowPrisoner, WhitePrisoner,
           OrangePrisoner, StrippedPrisoner, MaskedPrisoner, Alien, BlackKiller, BlueKiller, YellowKiller, BlackMafia,
           GreyMafia, OcherMafia, BlueBiker, StrippedBiker, YellowBiker, GreenJoker, RedJoker, VioletJoker,
           PurpleScammer, RedScammer, YellowScammer, Chemist);

} // namespace game::rewards

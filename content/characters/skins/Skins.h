#pragma once

#include "content/characters/skins/Outfit.h"
#include "game/rewards/CharacterSkinType.h"

namespace content {

class Catalogue;

/// The costume of that name in assets/characters/skins.json, read once.
const Outfit& SkinOutfit(rewards::CharacterSkinType type);

/// Every skin's record and icons.
void AddSkins(Catalogue& catalogue);

} // namespace content

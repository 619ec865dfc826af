#pragma once

#include "game/ui/widgets/VfxHandler.h"
#include "platform/math/Math.h"

namespace game::ui {

/// Makes and plays the catalogue's effect of that key, which destroys itself when it is done. Null for an unknown key.
VfxHandler* PlayEffectOn(const std::string& key, Transform& anchor);
/// The same, standing free at a world position.
VfxHandler* PlayEffectAt(const std::string& key, Vec3 position);
/// Makes and plays an effect that stays until its owner ends it. Without an anchor it stands free.
VfxHandler* PlayKeptEffect(const std::string& key, Transform* anchor);

} // namespace game::ui

#pragma once

#include "game/rewards/shop/ProductsType.h"
#include "game/ui/UiBaseItem.h"

namespace game::rewards {

/// The gallery of the player's skins and cars.
class CollectionScreen final : public ui::UiScreen {
public:
    using UiScreen::Initialize;
    /// Called by the opener, from the screen's initialise callback.
    void Initialize(ProductsType productsType);
};

} // namespace game::rewards

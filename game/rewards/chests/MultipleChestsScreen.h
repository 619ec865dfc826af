#pragma once

#include "game/ui/UiBaseItem.h"
#include "platform/core/Event.h"

namespace game::rewards {

/// Nine chests, opened with the keys collected in the levels. It never hides itself; its owner does.
class MultipleChestsScreen final : public ui::UiScreen {
public:
    Event<MultipleChestsScreen&> OnCloseRequested;

    using UiScreen::Initialize;
    /// Called by the owner, from the screen's initialise callback.
    void Initialize();
};

} // namespace game::rewards

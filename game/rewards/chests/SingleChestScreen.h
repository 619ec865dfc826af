#pragma once

#include "game/ui/UiBaseItem.h"
#include "platform/core/Event.h"

namespace game::rewards {

/// One chest, opened for free or for a video. It never hides itself; its owner does.
class SingleChestScreen final : public ui::UiScreen {
public:
    /// With whether the chest was opened.
    Event<SingleChestScreen&, bool> OnCloseRequested;

    using UiScreen::Initialize;
    /// Called by the owner, from the screen's initialise callback.
    void Initialize(bool isFree, Callback<bool> onClose = {});
};

} // namespace game::rewards

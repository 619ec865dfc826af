#pragma once

#include "platform/core/Enum.h"

namespace game::shell {

/// Keys the game managers that the hub creates.
NAMED_ENUM(SimpleManagerType, None, Taptic, Level, Camera, Shop, RateUs, Sounds, Scenes, LevelsOrder, Chests, Builder,
           ResultFlow, Proposal, SecondaryScenes, Locations, TimersUpdate);

/// Keys the templates of the managers that start-up creates.
NAMED_ENUM(AlwaysExistingManagerType, None, GuiManager, TouchManager, Statistics, Game, Scheduler,
           TweenManagerWrapper = 8);

} // namespace game::shell

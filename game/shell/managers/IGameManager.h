#pragma once

#include "game/Vocabulary.h"

namespace game::level {
class CameraManager;
class LevelManager;
class LevelsOrderManager;
} // namespace game::level

namespace game::rewards {
class ChestsManager;
class ProposalManager;
class ResultFlowManager;
class ShopManager;
} // namespace game::rewards

namespace game::builder {
class BuilderManager;
class LocationsManager;
} // namespace game::builder

namespace game::shell {

class RateUsManager;
class ScenesLoader;
class SecondaryScenesManager;
class SoundsManager;
class TapticManager;
class TimersUpdateManager;

/// The hub through which game code reaches the managers. A getter creates its manager on first use, and gives null
/// when the catalogue has no template for it or the application has shut down.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    virtual level::LevelManager* Level() = 0;
    virtual level::CameraManager* Camera() = 0;
    virtual RateUsManager* RateUs() = 0;
    virtual TapticManager* Taptic() = 0;
    virtual SoundsManager* Sounds() = 0;
    virtual ScenesLoader* Scenes() = 0;
    virtual level::LevelsOrderManager* LevelsOrder() = 0;
    virtual rewards::ChestsManager* Chests() = 0;
    virtual builder::BuilderManager* Builder() = 0;
    virtual rewards::ResultFlowManager* ResultFlow() = 0;
    virtual rewards::ProposalManager* Proposal() = 0;
    virtual rewards::ShopManager* Shop() = 0;
    virtual builder::LocationsManager* Locations() = 0;
    virtual SecondaryScenesManager* SecondaryScenes() = 0;
    virtual TimersUpdateManager* TimersUpdate() = 0;

    virtual bool IsGamePaused() const = 0;
    /// A pause stops game time, the main loop and the sounds.
    virtual void PauseGame(bool shouldPause) = 0;
};

/// The registered hub, as in `Game().Sounds()->Play(key)`. Throws before start-up has registered it.
IGameManager& Game();

} // namespace game::shell

/*
 * Gives each manager a typed getter over the hub's one lookup by type. A getter is more than a
 * read: the first call instantiates the template and runs the manager's `Initialize`, and later
 * calls cost a map lookup and a cast. The key and the class in each getter must belong together,
 * since a mismatch compiles and shows only as null at run time.
 */
#include "game/shell/managers/GameManager.h"

#include "game/builder/BuilderManager.h"
#include "game/builder/LocationsManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/rating/RateUsManager.h"
#include "game/shell/scenes/ScenesLoader.h"
#include "game/shell/scenes/SecondaryScenesManager.h"
#include "game/shell/timers/TimersUpdateManager.h"

namespace game::shell {

level::LevelManager* GameManager::Level()
{
    return GetSimpleManager<level::LevelManager>(SimpleManagerType::Level);
}

level::CameraManager* GameManager::Camera()
{
    return GetSimpleManager<level::CameraManager>(SimpleManagerType::Camera);
}

RateUsManager* GameManager::RateUs()
{
    return GetSimpleManager<RateUsManager>(SimpleManagerType::RateUs);
}

TapticManager* GameManager::Taptic()
{
    // The first call also reads the player's haptics setting and starts `Haptics`, through
    // `TapticManager::Initialize`.
    return GetSimpleManager<TapticManager>(SimpleManagerType::Taptic);
}

SoundsManager* GameManager::Sounds()
{
    return GetSimpleManager<SoundsManager>(SimpleManagerType::Sounds);
}

ScenesLoader* GameManager::Scenes()
{
    return GetSimpleManager<ScenesLoader>(SimpleManagerType::Scenes);
}

level::LevelsOrderManager* GameManager::LevelsOrder()
{
    return GetSimpleManager<level::LevelsOrderManager>(SimpleManagerType::LevelsOrder);
}

rewards::ChestsManager* GameManager::Chests()
{
    // For example, a template under this key whose root carries some other `SimpleManager` is
    // still created, initialised and cached, but the cast gives null on every call.
    return GetSimpleManager<rewards::ChestsManager>(SimpleManagerType::Chests);
}

builder::BuilderManager* GameManager::Builder()
{
    return GetSimpleManager<builder::BuilderManager>(SimpleManagerType::Builder);
}

rewards::ResultFlowManager* GameManager::ResultFlow()
{
    return GetSimpleManager<rewards::ResultFlowManager>(SimpleManagerType::ResultFlow);
}

rewards::ProposalManager* GameManager::Proposal()
{
    return GetSimpleManager<rewards::ProposalManager>(SimpleManagerType::Proposal);
}

rewards::ShopManager* GameManager::Shop()
{
    return GetSimpleManager<rewards::ShopManager>(SimpleManagerType::Shop);
}

builder::LocationsManager* GameManager::Locations()
{
    return GetSimpleManager<builder::LocationsManager>(SimpleManagerType::Locations);
}

SecondaryScenesManager* GameManager::SecondaryScenes()
{
    return GetSimpleManager<SecondaryScenesManager>(SimpleManagerType::SecondaryScenes);
}

TimersUpdateManager* GameManager::TimersUpdate()
{
    // The cast needs the complete class, while the interface header only declares its name, so
    // each getter here depends on its manager's include above.
    return GetSimpleManager<TimersUpdateManager>(SimpleManagerType::TimersUpdate);
}

} // namespace game::shell

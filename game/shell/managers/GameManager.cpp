/*
 * Creates managers on demand as children of this object, caches them by type, and turns
 * full-screen adverts into pauses. A request looks in the cache first and falls through to
 * creation, which initialises the manager before caching it. Pausing sets the time scale and then
 * tells the listeners.
 */
#include "game/shell/managers/GameManager.h"

#include "framework/advertising/AdvertisingManager.h"
#include "framework/core/Errors.h"
#include "framework/core/services/Services.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game::shell {

using framework::advertising::AdvertisingManager;

IGameManager& Game()
{
    return Services::GetRequiredService<IGameManager>();
}

void GameManager::Initialize()
{
    AlwaysExistingManager::Initialize();
    // Without advertising the game still starts; the default managers are created either way.
    if (auto* advertising = AdvertisingManager::Instance()) {
        advertising->OnAdShow.Subscribe(this, &GameManager::AdvertisingManager_OnAdShow);
        advertising->OnAdHide.Subscribe(this, &GameManager::AdvertisingManager_OnAdHide);
        advertising->CreateInactivityTimer();
    }
    CreateDefaultManagers();
}

void GameManager::Deinitialize()
{
    AlwaysExistingManager::Deinitialize();
    if (auto* advertising = AdvertisingManager::Instance()) {
        advertising->OnAdShow.Unsubscribe(this, &GameManager::AdvertisingManager_OnAdShow);
        advertising->OnAdHide.Unsubscribe(this, &GameManager::AdvertisingManager_OnAdHide);
    }
}

void GameManager::CreateDefaultManagers()
{
    for (const SimpleManagerType type : setup_.defaultManagers)
        FindOrCreateManager(type);
}

SimpleManager* GameManager::FindOrCreateManager(SimpleManagerType type)
{
    // An entry whose manager has been destroyed still counts as found, so the answer is then null
    // and no second one is created.
    const auto cached = managersCache_.find(type);
    return cached != managersCache_.end() ? cached->second.Get() : CreateManager(type);
}

SimpleManager* GameManager::CreateManager(SimpleManagerType type)
{
    if (GetObject().IsBeingDestroyed())
        return nullptr;
    const TemplatePtr prefab = ContentStorage::Instance().PrefabByType(type);
    if (!prefab) {
        CustomDebug::LogErrorFormat("No SimpleManager {0}", type);
        return nullptr;
    }
    // The cache is filled only after `Initialize`, so a manager that asks for itself, directly or
    // through another, misses the cache and arrives here again. The second insert fails and the
    // throw ends the recursion.
    if (!managersInCreation_.insert(type).second)
        throw InvalidOperationError(fmt::format("The {} manager was asked for before it finished initialising.", type));

    auto* manager = ObjectCreator::CreateObject<SimpleManager>(prefab, &GetTransform());
    if (manager)
        Guarded([manager] { manager->Initialize(); });
    managersInCreation_.erase(type);
    managersCache_.emplace(type, manager);
    return manager;
}

void GameManager::SetIsGamePaused(bool isPaused)
{
    // The pause is a flag and not a count: after two requests to pause, one to resume ends it, and
    // listeners hear only real changes.
    if (isGamePaused_ == isPaused)
        return;
    isGamePaused_ = isPaused;
    Time::SetScale(isPaused ? 0 : 1);
    OnGamePaused.Raise(isPaused);
}

void GameManager::AdvertisingManager_OnAdShow(AdModule module, AdActionResultType result)
{
    // An advert that failed to show must not pause the game.
    if (result == AdActionResultType::Success && IsFullScreen(module))
        SetIsGamePaused(true);
}

void GameManager::AdvertisingManager_OnAdHide(AdModule module, AdActionResultType)
{
    if (IsFullScreen(module))
        SetIsGamePaused(false);
}

} // namespace game::shell

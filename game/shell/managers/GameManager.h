#pragma once

#include "game/shell/managers/AlwaysExistingManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/managers/SimpleManager.h"
#include "game/shell/managers/SimpleManagerType.h"

#include <map>
#include <set>
#include <vector>

namespace framework::advertising {
enum class AdModule;
enum class AdActionResultType;
} // namespace framework::advertising

namespace game::shell {

/// Creates the game managers from their templates, keeps them for the rest of the run, and owns the pause.
class GameManager final : public AlwaysExistingManager, public IGameManager {
public:
    using InitQueueService = InitQueueServiceAttribute<10, IGameManager>;

    struct Setup {
        /// Created in this order at initialisation, for managers that must listen before anyone asks for them.
        std::vector<SimpleManagerType> defaultManagers;
    };

    static inline Event<bool> OnGamePaused;

    explicit GameManager(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    void Deinitialize() override;
    int Order() const override { return 150; }
    int ServiceId() const override { return 150; }

    level::LevelManager* Level() override;
    level::CameraManager* Camera() override;
    RateUsManager* RateUs() override;
    TapticManager* Taptic() override;
    SoundsManager* Sounds() override;
    ScenesLoader* Scenes() override;
    level::LevelsOrderManager* LevelsOrder() override;
    rewards::ChestsManager* Chests() override;
    builder::BuilderManager* Builder() override;
    rewards::ResultFlowManager* ResultFlow() override;
    rewards::ProposalManager* Proposal() override;
    rewards::ShopManager* Shop() override;
    builder::LocationsManager* Locations() override;
    SecondaryScenesManager* SecondaryScenes() override;
    TimersUpdateManager* TimersUpdate() override;

    /// Null when there is no template for the type, or its manager is no `T`.
    template <class T>
    T* GetSimpleManager(SimpleManagerType type)
    {
        return dynamic_cast<T*>(FindOrCreateManager(type));
    }

    bool IsGamePaused() const override { return isGamePaused_; }
    void SetIsGamePaused(bool isPaused);
    void PauseGame(bool shouldPause) override { SetIsGamePaused(shouldPause); }

private:
    using AdModule = framework::advertising::AdModule;
    using AdActionResultType = framework::advertising::AdActionResultType;

    void CreateDefaultManagers();
    SimpleManager* FindOrCreateManager(SimpleManagerType type);
    SimpleManager* CreateManager(SimpleManagerType type);

    void AdvertisingManager_OnAdShow(AdModule module, AdActionResultType result);
    void AdvertisingManager_OnAdHide(AdModule module, AdActionResultType result);

    Setup setup_;
    std::map<SimpleManagerType, Ref<SimpleManager>> managersCache_;
    /// Catches a manager that asks for itself, which would otherwise recurse without end.
    std::set<SimpleManagerType> managersInCreation_;
    bool isGamePaused_ = false;
};

} // namespace game::shell

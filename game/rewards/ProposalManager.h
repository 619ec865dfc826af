#pragma once

#include "game/rewards/ProposalType.h"
#include "game/shell/managers/SimpleManager.h"

#include <memory>

namespace game::builder {
class BuilderManager;
}

namespace game::level {
class LevelManager;
}

namespace game::rewards {

class SpinRouletteController;

/// Keeps the saved queue of offers that wait for their moment, and adds to it as the player advances.
/// It also owns the roulette.
class ProposalManager final : public SimpleManager {
public:
    ProposalManager();
    ~ProposalManager() override;

    void Initialize() override;
    void Deinitialize() override;

    bool HasProposal(ProposalType type) const;
    /// Takes the offer out of the queue; false when it is not there.
    bool TryPopProposal(ProposalType type);
    /// False when the offer is queued already and may not be queued twice.
    bool AddProposal(ProposalType type, bool canDuplicate = false);

    /// While blocked, no offer is reported or taken.
    bool IsProposalsBlocked() const { return isProposalsBlocked_; }
    void SetIsProposalsBlocked(bool isBlocked) { isProposalsBlocked_ = isBlocked; }

    /// Exists from the first `Initialize` on.
    SpinRouletteController& GetSpinRouletteController() const { return *spinRouletteController_; }

private:
    void CheckRvSingleChestProposal();
    void CheckMultipleChestsProposal();
    void CheckRateUsProposal();
    void CheckFirstRouletteProposal();
    void CheckResultDecorator();

    void LevelManager_OnLevelNumberIncreased();
    void BuilderManager_OnCurrentLevelChanged(builder::BuilderManager& manager);
    void BuilderManager_OnBuildingUnlocked();

    Ref<level::LevelManager> levelManager_;
    Ref<builder::BuilderManager> builderManager_;
    std::unique_ptr<SpinRouletteController> spinRouletteController_;
    bool isProposalsBlocked_ = false;
};

} // namespace game::rewards

/*
 * Turns progress events into offers in a queue that lives in the game statistics. A rise of the
 * level number runs four checks, a change of the builder's level queues a gift, and an unlocked
 * building may queue the decorator. Each change copies the saved list, edits the copy and writes
 * it back whole. Offers are looked up by type, so their order in the queue doesn't decide which is
 * shown first.
 */
#include "game/rewards/ProposalManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/builder/BuilderManager.h"
#include "game/level/LevelManager.h"
#include "game/rewards/roulette/SpinRouletteController.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/tuning/GameConfig.h"

namespace game::rewards {

ProposalManager::ProposalManager() = default;

// Defined here, where `SpinRouletteController` is a complete type, because the `unique_ptr` member
// has to delete it.
ProposalManager::~ProposalManager() = default;

void ProposalManager::Initialize()
{
    SimpleManager::Initialize();
    levelManager_ = Game().Level();
    builderManager_ = Game().Builder();
    levelManager_->OnLevelNumberIncreased.Subscribe(this, &ProposalManager::LevelManager_OnLevelNumberIncreased);
    builderManager_->OnCurrentLevelChanged.Subscribe(this, &ProposalManager::BuilderManager_OnCurrentLevelChanged);
    builder::BuilderManager::OnBuildingUnlocked.Subscribe(this, &ProposalManager::BuilderManager_OnBuildingUnlocked);
    spinRouletteController_ = std::make_unique<SpinRouletteController>(GameConfig::Instance().SpinRouletteSettings());
    isProposalsBlocked_ = false;
}

void ProposalManager::Deinitialize()
{
    if (levelManager_)
        levelManager_->OnLevelNumberIncreased.UnsubscribeAll(this);
    if (builderManager_)
        builderManager_->OnCurrentLevelChanged.UnsubscribeAll(this);
    // This event is static, so it is unsubscribed without asking whether a builder manager is
    // still there.
    builder::BuilderManager::OnBuildingUnlocked.UnsubscribeAll(this);
    SimpleManager::Deinitialize();
}

bool ProposalManager::HasProposal(ProposalType type) const
{
    return !isProposalsBlocked_ && std::ranges::count(GameStats().RequiredProposals(), type) > 0;
}

bool ProposalManager::TryPopProposal(ProposalType type)
{
    std::vector<ProposalType> queue = GameStats().RequiredProposals();
    CustomDebug::LogFormat("Trying to pop proposal: {0}, proposals count: {1}", type, queue.size());
    if (isProposalsBlocked_) {
        CustomDebug::Log("Proposals blocked!");
        return false;
    }
    // Only the first match goes: of two equal offers queued with `canDuplicate`, one is left for a
    // later call.
    const auto queued = std::ranges::find(queue, type);
    const bool isRemoved = queued != queue.end();
    if (isRemoved)
        queue.erase(queued);
    GameStats().SetRequiredProposals(queue);
    CustomDebug::LogFormat("Proposal removed: {0}, result: {1}, proposals count: {2}", type, isRemoved, queue.size());
    return isRemoved;
}

bool ProposalManager::AddProposal(ProposalType type, bool canDuplicate)
{
    std::vector<ProposalType> queue = GameStats().RequiredProposals();
    CustomDebug::LogFormat("Trying to add proposal: {0}, proposals count: {1}", type, queue.size());
    const bool isAdded = canDuplicate || !HasProposal(type);
    if (isAdded) {
        queue.push_back(type);
        GameStats().SetRequiredProposals(queue);
    }
    CustomDebug::LogFormat("Proposal added: {0}, result: {1}, proposals count: {2}", type, isAdded, queue.size());
    return isAdded;
}

void ProposalManager::CheckRvSingleChestProposal()
{
    const AbTestData& tuning = AbTestData::Instance();
    const int frequency = tuning.singleChestShowingFrequency;
    // The level number has already risen when this runs, so the level just won is one less. With a
    // start of 2 and a frequency of 3, winning level 2, 5 or 8 queues the chest. A frequency of 0
    // turns the offer off, and testing it first keeps the remainder from dividing by zero.
    const int wonLevel = GameStats().CurrentLevel() - 1;
    if (frequency != 0 && (wonLevel - tuning.levelNumberForShowSingleChest) % frequency == 0)
        AddProposal(ProposalType::RvSingleChest);
}

void ProposalManager::CheckMultipleChestsProposal()
{
    // The keys are only counted here, not spent.
    if (GameStats().GameplayKeys() >= GameConfig::Instance().MaxChestKeysCount())
        AddProposal(ProposalType::MultipleChests);
}

void ProposalManager::CheckRateUsProposal()
{
    if (CommonStats().WasRated() || GameStats().CurrentLevel() < AbTestData::Instance().levelNumberShowRateUs)
        return;
    AddProposal(ProposalType::RateUs);
    // Set when the offer is queued, not when the player answers it, so later wins don't ask again.
    CommonStats().SetWasRated(true);
}

void ProposalManager::CheckFirstRouletteProposal()
{
    // The threshold itself is still too early: with a value of 4, the roulette is first offered
    // when the current level is 5.
    if (GameStats().WasRouletteShownFirstTime() ||
        GameStats().CurrentLevel() <= AbTestData::Instance().firstLevelForShowRoulette)
        return;
    AddProposal(ProposalType::FirstRoulette);
    GameStats().SetWasRouletteShownFirstTime(true);
}

void ProposalManager::CheckResultDecorator()
{
    const int buildings = builderManager_->TotalUnlockedBuildingsCount();
    const int first = AbTestData::Instance().resultDecoratorFirstShowBuildingsCount;
    const int frequency = AbTestData::Instance().resultDecoratorShowingFrequency;
    // With a first count of 3 and a frequency of 2, the offer comes at 3, 5 and 7 buildings. The
    // lower bound is needed because the remainder of a negative difference can be 0 too, as for 1
    // building: (1 - 3) % 2.
    if (first > 0 && frequency > 0 && buildings >= first && (buildings - first) % frequency == 0)
        AddProposal(ProposalType::ResultDecorator);
}

void ProposalManager::LevelManager_OnLevelNumberIncreased()
{
    CheckRvSingleChestProposal();
    CheckMultipleChestsProposal();
    CheckRateUsProposal();
    CheckFirstRouletteProposal();
}

void ProposalManager::BuilderManager_OnCurrentLevelChanged(builder::BuilderManager&)
{
    AddProposal(ProposalType::BuilderGiftSingleChest);
}

void ProposalManager::BuilderManager_OnBuildingUnlocked()
{
    CheckResultDecorator();
}

} // namespace game::rewards

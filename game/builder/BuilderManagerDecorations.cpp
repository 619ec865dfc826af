/*
 * Tracks how far each decoration has been upgraded, combining stages from the saved game with
 * limits and unlock levels from the tuning. Stages are read through GetDecorationStage and written
 * through SetDecorationStage, which replaces the whole saved map. Availability is worked out
 * afresh on each call.
 */
#include "game/builder/BuilderManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::builder {

const std::vector<DecorationType>& BuilderManager::AvailableDecorations() const
{
    return AbTestData::Instance().decorationsSequence;
}

const OrderedMap<DecorationType, DecorationInfo>& BuilderManager::DecorationInfos() const
{
    return AbTestData::Instance().decorationInfos;
}

int BuilderManager::GetDecorationStage(DecorationType type) const
{
    // The map is kept in a local because the pointer from TryGet points into it.
    const auto stages = GameStats().BuilderDecorationStages();
    const int* stage = stages.TryGet(type);
    // A decoration never upgraded has no entry and counts as stage 0, as does a negative saved
    // stage.
    return stage ? std::max(*stage, 0) : 0;
}

void BuilderManager::SetDecorationStage(DecorationType type, int stage)
{
    auto stages = GameStats().BuilderDecorationStages();
    stages.insert_or_assign(type, stage);
    GameStats().SetBuilderDecorationStages(stages);
}

void BuilderManager::UpgradeDecoration(DecorationType type)
{
    const int stage = GetDecorationStage(type) + 1;
    SetDecorationStage(type, stage);
    CustomDebug::LogFormat("Decoration of type {0} upgraded to stage {1}", type, stage);
    // Raised after the stage is saved, so listeners that query the manager see the new one.
    OnDecorationUpgraded.Raise(*this, type, stage);
}

bool BuilderManager::IsDecorationFullyUpgraded(DecorationType type) const
{
    const DecorationInfo* info = TryGetDecorationInfo(type);
    return info && GetDecorationStage(type) >= info->stagesCount;
}

bool BuilderManager::IsAvailableFreeDecorations() const
{
    return std::ranges::any_of(AvailableDecorations(), [this](DecorationType type) {
        const DecorationInfo* info = TryGetDecorationInfo(type);
        // A type in the sequence without tuning data is passed over here, since
        // IsDecorationFullyUpgraded would report it as not finished.
        return info && CurrentLevel() >= info->unlockLevel && !IsDecorationFullyUpgraded(type);
    });
}

void BuilderManager::UnlockAllDecorations()
{
    for (const auto& [type, info] : DecorationInfos())
        for (int stage = 0; stage < info.stagesCount; ++stage)
            UpgradeDecoration(type);
}

} // namespace game::builder

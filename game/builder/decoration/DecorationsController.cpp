/*
 * Sets the scene's decorations to their saved stages, then follows the builder manager's upgrade
 * events. An upgrade that a decoration carries out is passed on through the static event, with the
 * decoration itself as argument; the others are logged.
 */
#include "game/builder/decoration/DecorationsController.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::builder {

Decoration* DecorationsContainer::Find(DecorationType type) const
{
    const Ref<Decoration>* const decoration = setup_.decorations.TryGetValue(type);
    return decoration ? decoration->Get() : nullptr;
}

void DecorationsController::Initialize()
{
    builderManager_ = Game().Builder();
    for (const auto& [type, decoration] : setup_.container->Decorations())
        decoration->Initialize(builderManager_->GetDecorationStage(type));
    builderManager_->OnDecorationUpgraded.Subscribe(this, &DecorationsController::BuilderManager_OnDecorationUpgraded);
}

void DecorationsController::Dispose()
{
    // The manager is first set in Initialize, so a Dispose without it does nothing.
    if (builderManager_)
        builderManager_->OnDecorationUpgraded.UnsubscribeAll(this);
}

void DecorationsController::BuilderManager_OnDecorationUpgraded(BuilderManager&, DecorationType type, int)
{
    // The stage number in the event is ignored and TryUpgrade advances by one, so the scene stays
    // in step as long as one event stands for one upgrade.
    Decoration* const decoration = setup_.container->Find(type);
    if (!decoration)
        CustomDebug::LogErrorFormat("Can't find to upgrade decoration of type: {0}!", type);
    else if (decoration->TryUpgrade())
        OnDecorationUpgraded.Raise(*decoration);
    else
        CustomDebug::LogErrorFormat("Can't upgrade decoration of type: {0}!", type);
}

} // namespace game::builder

/*
 * Switches the ragdoll's mapping weight between 0 and 1, only when the flag really changes; a
 * fatality ignores that flag.
 */
#include "game/level/characters/fights/RagdollBehaviour.h"

#include "platform/physics3d/Ragdoll.h"

namespace game::level {

void RagdollBehaviour::SetIsEnabled(bool isEnabled)
{
    if (std::exchange(isEnabled_, isEnabled) != isEnabled)
        setup_.ragdoll->SetMappingWeight(isEnabled ? 1 : 0);
}

void RagdollBehaviour::ShowFatality()
{
    setup_.ragdoll->SetState(Ragdoll::State::Dead);
}

} // namespace game::level

/*
 * Keeps its list through the static events that VfxHandler raises, so effects initialised before
 * this observer subscribes are not in it.
 */
#include "game/ui/widgets/VfxsObserver.h"

#include "game/ui/widgets/VfxHandler.h"

namespace game::ui {

void VfxsObserver::Initialize()
{
    VfxHandler::OnStaticInitialize.Subscribe(this, &VfxsObserver::VfxHandler_OnStaticInitialize);
    VfxHandler::OnStaticDestroy.Subscribe(this, &VfxsObserver::VfxHandler_OnStaticDestroy);
}

void VfxsObserver::Deinitialize()
{
    VfxHandler::OnStaticInitialize.Unsubscribe(this, &VfxsObserver::VfxHandler_OnStaticInitialize);
    VfxHandler::OnStaticDestroy.Unsubscribe(this, &VfxsObserver::VfxHandler_OnStaticDestroy);
}

void VfxsObserver::Clear()
{
    // The list is emptied before the requests go out, so Count drops to 0 at once although the
    // effects last until their late update.
    for (const Ref<VfxHandler>& effect : std::exchange(vfxs_, {}))
        if (effect)
            effect->DestroyRequest();
}

int VfxsObserver::Count() const
{
    // References to effects that have died may still be in the list, so its size would be too
    // high.
    return static_cast<int>(
        std::ranges::count_if(vfxs_, [](const Ref<VfxHandler>& effect) { return effect != nullptr; }));
}

void VfxsObserver::VfxHandler_OnStaticInitialize(VfxHandler& effect)
{
    // Removing the effect first keeps one that is initialised twice from being listed twice.
    VfxHandler_OnStaticDestroy(effect);
    vfxs_.push_back(&effect);
}

void VfxsObserver::VfxHandler_OnStaticDestroy(VfxHandler& effect)
{
    // An effect that dies with its parent never reports, so the dead are dropped here too.
    std::erase_if(vfxs_, [&](const Ref<VfxHandler>& listed) { return !listed || listed == &effect; });
}

} // namespace game::ui

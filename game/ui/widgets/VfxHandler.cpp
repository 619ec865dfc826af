/*
 * Runs a particle effect from its initialisation until it is given back. While it is enabled, the
 * update tracks whether any system lives and ends an auto-destroying effect after a delay, and the
 * late update carries out requested ends. Both go through Destroy.
 */
#include "game/ui/widgets/VfxHandler.h"

#include "game/shell/objects/PoolableObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace game::ui {

void VfxHandler::OnCreate()
{
    // Collected once, so a system added under the root later is neither tinted nor counted as
    // alive.
    for (ParticleSystem* system :
         setup_.rootSystem->GetObject().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        systems_.push_back(system);
}

void VfxHandler::OnEnable()
{
    Updater::Instance().Register(this);
}

void VfxHandler::OnDisable()
{
    Updater::Instance().Unregister(this);
}

void VfxHandler::Initialize()
{
    // A request left from an earlier use must not end the new one.
    shouldDestroy_ = false;
    lastAliveTime_ = 0;
    OnStaticInitialize.Raise(*this);
}

void VfxHandler::Play()
{
    setup_.rootSystem->Play();
}

void VfxHandler::Stop()
{
    setup_.rootSystem->Stop();
}

void VfxHandler::Pause()
{
    setup_.rootSystem->Pause();
}

void VfxHandler::Clear()
{
    setup_.rootSystem->Clear();
}

void VfxHandler::Destroy()
{
    OnStaticDestroy.Raise(*this);
    // The object's next user must not call this one's creator.
    std::exchange(OnDestroy, {})(*this);
    Clear();
    Stop();
    // This comes last, because the object may pass to its next user from here on.
    PoolableObjectHelper::Restore(GetObject());
}

Color VfxHandler::GetColor() const
{
    return systems_.empty() ? Color::Clear() : systems_.front()->StartColor();
}

void VfxHandler::SetColor(Color color)
{
    for (const Ref<ParticleSystem>& system : systems_)
        system->SetStartColor(color);
}

void VfxHandler::CustomUpdate(float)
{
    // The pass may still hold an effect that was given back earlier in it.
    if (!IsActiveAndEnabled())
        return;
    isAlive_ = std::ranges::any_of(systems_, [](const Ref<ParticleSystem>& system) { return system->HasLife(); });
    if (isAlive_)
        lastAliveTime_ = Time::GameTime();
    // An effect last alive at 10 is kept at 12, where the gap only equals the delay, and goes in
    // the first update after that.
    if (autoDestroy_ && Time::GameTime() - lastAliveTime_ > AutoDestroyDelay)
        Destroy();
}

void VfxHandler::CustomLateUpdate(float)
{
    if (shouldDestroy_ && IsActiveAndEnabled())
        Destroy();
}

} // namespace game::ui

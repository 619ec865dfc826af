/*
 * Keeps at most one pooled effect and clears its pointer through the effect's own destroy
 * callback, so later calls do nothing once it is gone.
 */
#include "game/rewards/HeldEffect.h"

namespace game::rewards {

void HeldEffect::Hold(ui::VfxHandler* effect)
{
    Release();
    effect_ = effect;
    if (effect)
        effect->OnDestroy = {this, [this](ui::VfxHandler&) { effect_ = nullptr; }};
}

void HeldEffect::Release()
{
    if (effect_)
        effect_->Destroy();
}

void HeldEffect::SetAlpha(float alpha) const
{
    if (effect_)
        effect_->SetAlpha(alpha);
}

void HeldEffect::Stop() const
{
    if (effect_)
        effect_->Stop();
}

} // namespace game::rewards

#pragma once

#include "game/ui/widgets/VfxHandler.h"

namespace game::rewards {

/// One effect that a widget answers for. Effects are pooled, so it is forgotten as soon as it destroys itself.
class HeldEffect final : public Trackable {
public:
    /// Gives back the one held before. Null is allowed.
    void Hold(ui::VfxHandler* effect);
    /// Gives the effect back now, if there still is one.
    void Release();

    void SetAlpha(float alpha) const;
    /// Lets the particles that are in the air die out.
    void Stop() const;

private:
    Ref<ui::VfxHandler> effect_;
};

} // namespace game::rewards

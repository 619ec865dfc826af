#pragma once

#include "game/level/input/ITouchManager.h"
#include "game/level/input/TouchInfo.h"
#include "game/shell/managers/AlwaysExistingManager.h"
#include "platform/core/Event.h"

#include <map>

namespace game::level {

/// Keeps the trail of each finger on the play surface and tells whoever listens. Positions stay in screen pixels.
class TouchManager final : public shell::AlwaysExistingManager, public ITouchManager {
public:
    using InitQueueService = InitQueueServiceAttribute<10, ITouchManager>;

    /// With the finger's id. A finger that ends is still counted while the event runs.
    static inline Event<int, const TouchInfo&> OnTouchBegan;
    static inline Event<int, const TouchInfo&> OnTouchMove;
    static inline Event<int, const TouchInfo&> OnTouchEnded;

    int Order() const override { return 110; }
    int ServiceId() const override { return 110; }
    int TouchesCount() const { return static_cast<int>(touchInfo_.size()); }

    void TouchBegan(int fingerId, Vec2 screenPosition) override;
    void TouchMoved(int fingerId, Vec2 screenPosition) override;
    void TouchEnded(int fingerId) override;

    /// A drag that no finger makes.
    void EmulateDragBegan(int fingerId, Vec2 position) { TouchBegan(fingerId, position); }
    void EmulateDrag(int fingerId, Vec2 position) { TouchMoved(fingerId, position); }
    void EmulateDragEnd(int fingerId) { TouchEnded(fingerId); }

private:
    std::shared_ptr<TouchInfo> Find(int fingerId) const;

    std::map<int, std::shared_ptr<TouchInfo>> touchInfo_;
};

} // namespace game::level

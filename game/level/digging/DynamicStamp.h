#pragma once

#include "game/level/digging/DynamicStampConfig.h"
#include "game/shell/loop/Updater.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace game::level {

class RegionGenerator;

/// A hole that grows where the finger was during one frame. It changes densities; its owner rebuilds the mesh.
class DynamicStamp final : public shell::IUpdatable {
public:
    Event<DynamicStamp&> OnCompleted;

    /// `config` must outlive the stamp.
    DynamicStamp(RegionGenerator& generator, Vec3 position, const DynamicStampConfig& config);

    RegionGenerator* Generator() const { return generator_; }
    bool IsCompleted() const { return isCompleted_; }

    void CustomUpdate(float deltaTime) override;

private:
    void Cut();

    Ref<RegionGenerator> generator_;
    Vec3 position_;
    const DynamicStampConfig& config_;
    float workingTime_ = 0;
    bool isCompleted_ = false;
};

} // namespace game::level

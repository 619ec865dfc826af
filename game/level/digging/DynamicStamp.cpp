/*
 * Cuts a widening circle into a region's densities, one cut per update, and reports completion
 * once.
 */
#include "game/level/digging/DynamicStamp.h"

#include "game/level/digging/RegionGenerator.h"

namespace game::level {

DynamicStamp::DynamicStamp(RegionGenerator& generator, Vec3 position, const DynamicStampConfig& config)
    : generator_(&generator), position_(position), config_(config)
{}

void DynamicStamp::CustomUpdate(float deltaTime)
{
    if (isCompleted_)
        return;

    // Cutting comes before the clock advances, so the first cut uses the start of the curve and
    // the last one is made with the duration already reached.
    Cut();
    if (workingTime_ < config_.duration) {
        workingTime_ += deltaTime;
    } else {
        isCompleted_ = true;
        OnCompleted.Raise(*this);
    }
}

void DynamicStamp::Cut()
{
    // Without a duration the single cut has full progress.
    const float progress = config_.duration > 0 ? workingTime_ / config_.duration : 1;
    if (generator_)
        generator_->CutInMap(position_,
                             Lerp(config_.startRadius, config_.targetRadius, config_.ease.Evaluate(progress)));
}

} // namespace game::level

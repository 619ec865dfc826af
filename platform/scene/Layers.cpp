/*
 * Finds a layer's number by comparing its name with a fixed table, case included: "UI" gives 5,
 * "ui" gives -1.
 */
#include "platform/scene/Layers.h"

#include <utility>

namespace platform {

int Layers::ByName(std::string_view name)
{
    constexpr std::pair<std::string_view, int> kNames[] = {
        {"Default", kDefault},     {"IgnoreRays", kIgnoreRays},
        {"Water", kWater},         {"UI", kUi},
        {"Obstacle", kObstacle},   {"Item", kItem},
        {"Character", kCharacter}, {"Ground", kGround},
        {"Debris", kDebris},       {"SecondaryScene", kSecondaryScene},
        {"Preview", kPreview},     {"BuilderGround", kBuilderGround},
    };
    for (const auto& [layerName, layer] : kNames)
        if (layerName == name)
            return layer;
    // Check for this before calling `Mask` or `Contains`, where shifting by a negative count is
    // undefined.
    return -1;
}

} // namespace platform

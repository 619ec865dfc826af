#include "content/builder/Viewpoint.h"

#include "platform/device/Screen.h"

namespace content {
namespace {

/// What is seen across the screen, for each unit of distance.
constexpr float kWidthByDistance = 0.36f;
constexpr float kDesignAspect = 9.0f / 16;

} // namespace

Viewpoint Viewpoint::Read(const DataNode& node)
{
    return {node["at"].As<Vec3>(), node["width"].As<float>(), node["pitch"].As<float>(), node["yaw"].As<float>()};
}

Camera::Setup Viewpoint::Lens()
{
    // Most of a taller screen's extra height goes below the middle, where things are nearer and so fewer are seen.
    const float shareAboveMiddle = 0.42f * std::pow(Screen::Aspect() / kDesignAspect, 0.7f);
    return {.order = 1,
            .fieldOfView = 2 * kRadToDeg * std::atan(kWidthByDistance / 2 / Screen::Aspect()),
            .nearClip = 5,
            .farClip = 500,
            .lensShift = {0, shareAboveMiddle - 0.5f}};
}

float Viewpoint::Distance() const
{
    return width / kWidthByDistance;
}

Transform& Viewpoint::AddAnchor(SceneObject& parent, std::string name) const
{
    Transform& anchor = parent.AddChild(std::move(name)).GetTransform();
    anchor.SetPosition(target - Rotation() * kForward * Distance());
    anchor.SetRotation(Rotation());
    return anchor;
}

} // namespace content

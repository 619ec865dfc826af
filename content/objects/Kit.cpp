/*
 * Places and turns a site's object, clears room around it and wires its contacts to a component.
 * The second ReportTo builds on the first and adds a tag.
 */
#include "content/objects/Kit.h"

#include "game/level/objects/CollisionReporter.h"

namespace content {

SceneObject& Place(const ObjectSite& site, int layer, float z)
{
    site.object.SetLayer(layer);
    site.object.GetTransform().SetLocalPosition({site.At(), z});
    return site.object;
}

float ReadAngle(const ObjectSite& site, float fallback)
{
    return site.data["angle"].Within(-360, 360, fallback);
}

void PointUpAt(SceneObject& object, float angle)
{
    // An unturned object already points up, at 90 degrees.
    object.GetTransform().SetLocalEulerAngles({0, 0, angle - 90});
}

void OpenPocket(const ObjectSite& site, float radius)
{
    // The arguments are left, right, height and bottom: 1.5 gives -1.5, 1.5, 3 and -1.5.
    site.OpenRoom(-radius, radius, 2 * radius, -radius);
}

Transform* Anchor(SceneObject& parent, std::string name, Vec3 position)
{
    return &parent.AddChild(std::move(name), position).GetTransform();
}

void ReportTo(SceneObject& object, Component& target)
{
    object.Add<level::CollisionReporter>({.target = &target});
}

void ReportTo(SceneObject& object, Component& target, level::SceneObjectType type)
{
    ReportTo(object, target);
    object.Add<level::SceneObjectTyper>({.objectType = type, .target = &target});
}

} // namespace content

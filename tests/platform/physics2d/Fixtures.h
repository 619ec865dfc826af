#pragma once

#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Contact2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"

namespace tests {

using namespace platform;
using Path = std::vector<Vec2>;
using Lines = std::vector<std::string>;

/// Writes down the contacts of its object as "enter Ground", "trigger-exit Pool" and so on.
struct ContactLog final : Component, IContactListener2D {
    void OnCollisionEnter(const Collision2D& collision) override
    {
        relativeVelocity = collision.relativeVelocity;
        Note("enter", collision.other);
    }
    void OnCollisionExit(const Collision2D& collision) override { Note("exit", collision.other); }
    void OnTriggerEnter(Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerStay(Collider2D&) override { ++stays; }
    void OnTriggerExit(Collider2D& other) override { Note("trigger-exit", other); }

    void Note(const char* what, const Collider2D& other)
    {
        lines.push_back(fmt::format("{} {}", what, other.Name()));
        if (reaction)
            std::exchange(reaction, nullptr)();
    }

    Lines lines;
    int stays = 0;
    Vec2 relativeVelocity{0};
    /// Runs inside the next handler.
    std::function<void()> reaction;
};

inline SceneObject& ObjectAt(std::string name, Vec2 position)
{
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition(Vec3(position, 0));
    return object;
}

inline BoxCollider2D& Block(std::string name, Vec2 center, Vec2 size, bool isTrigger = false)
{
    return ObjectAt(std::move(name), center).Add<BoxCollider2D>({.size = size, .isTrigger = isTrigger});
}

/// Clockwise, the way Box2D would not have it.
inline Path Rectangle(Vec2 min, Vec2 max)
{
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

/// An upright capsule one unit wide and two tall, with its origin at its foot.
struct Walker {
    explicit Walker(Vec2 foot, float friction = 0)
        : object(ObjectAt("Walker", foot)), body(object.Add<Body2D>({.gravityScale = 3, .fixedRotation = true})),
          collider(object.Add<CapsuleCollider2D>({.size = {1, 2}, .offset = {0, 1}, .material = {friction}})),
          log(object.Add<ContactLog>())
    {}

    SceneObject& object;
    Body2D& body;
    Collider2D& collider;
    ContactLog& log;
};

} // namespace tests

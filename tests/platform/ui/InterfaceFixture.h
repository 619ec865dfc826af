#pragma once

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace tests {

using namespace platform;

/// An overlay canvas on a 540 x 960 screen: a design unit is half a pixel, and the centre is pixel (270, 480).
class InterfaceFixture : public testing::Test, public Trackable {
protected:
    static SceneObject& NewCanvas(Canvas::Setup setup = {})
    {
        return Canvas::Attach(SceneObject::Create("Canvas"), std::move(setup)).GetObject();
    }
    static SceneObject& AddNode(SceneObject& parent, const Placement& placement, std::string name = "Node")
    {
        return RectTransform::AddChild(parent, std::move(name), placement).GetObject();
    }
    /// The pixel at that many design units from the centre.
    static Vec2 Pixel(float x, float y) { return (Screen::Size() + Vec2(x, y)) / 2.0f; }

    SceneObject& canvas = NewCanvas();
};

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f)
{
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is " << actual.x << ", " << actual.y;
}

} // namespace tests

#pragma once

#include "platform/render/Image.h"
#include "platform/render/View.h"
#include "platform/scene/Layers.h"

namespace platform {

enum class CameraClear {
    /// Covers everything that earlier cameras drew with the background colour.
    Background,
    /// Draws in front of what earlier cameras drew.
    DepthOnly,
};

/// Draws the objects of its layers over the whole screen while it is enabled, looking along its own +z.
/// Screen points are pixels from the bottom-left corner; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    struct Setup {
        /// Cameras draw in rising order.
        int order = 0;
        CameraClear clear = CameraClear::Background;
        Color backgroundColor = Color::Hex(0x8fd3f4);
        LayerMask cullingMask = ~Layers::Mask(Layers::kUi);
        /// Vertical, in degrees.
        float fieldOfView = 60;
        bool orthographic = false;
        /// Half the height of the view.
        float orthographicSize = 5;
        float nearClip = 1;
        float farClip = 1000;
        /// Slides the picture's frame without turning the camera, in widths and heights of the view: with y = -0.5
        /// the camera's axis meets the top edge of the screen.
        Vec2 lensShift{0};
    };

    Camera() = default;
    explicit Camera(Setup setup) : setup_(setup) {}

    int Order() const { return setup_.order; }
    void SetOrder(int order) { setup_.order = order; }
    CameraClear Clear() const { return setup_.clear; }
    Color BackgroundColor() const { return setup_.backgroundColor; }
    void SetBackgroundColor(Color color) { setup_.backgroundColor = color; }
    LayerMask CullingMask() const { return setup_.cullingMask; }
    void SetCullingMask(LayerMask mask) { setup_.cullingMask = mask; }
    float FieldOfView() const { return setup_.fieldOfView; }
    void SetFieldOfView(float degrees) { setup_.fieldOfView = degrees; }
    bool IsOrthographic() const { return setup_.orthographic; }
    float OrthographicSize() const { return setup_.orthographicSize; }
    void SetOrthographicSize(float size) { setup_.orthographicSize = size; }
    Vec2 LensShift() const { return setup_.lensShift; }
    void SetLensShift(Vec2 shift) { setup_.lensShift = shift; }
    /// The screen's width over its height.
    float Aspect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;

    View ViewOfSize(Vec2 pixels) const;
    /// Draws what this camera alone sees, enabled or not, into an image of any size.
    Image Render(int width, int height) const;

private:
    /// What is seen at that distance, in the camera's own x and y.
    Rect Frame(float distance, float aspect) const;

    Setup setup_;
};

} // namespace platform

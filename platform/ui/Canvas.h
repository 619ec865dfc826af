#pragma once

#include "platform/render/Drawable.h"
#include "platform/ui/RectTransform.h"

namespace platform {

enum class CanvasMode {
    /// Covers the screen, over every camera. World units are screen pixels.
    Overlay,
    /// Covers the screen in front of one camera and sorts among that camera's effects. Without one, an overlay.
    Camera,
    /// Stands wherever its transform puts it, and takes no presses.
    World,
};

/// Draws the graphics under it, down to the next canvas. A screen canvas sizes and places itself.
class Canvas final : public Drawable {
public:
    struct Setup {
        CanvasMode mode = CanvasMode::Overlay;
        Ref<Camera> camera;
        float planeDistance = 100;
        int sortingLayer = SortingLayers::kDefault;
        int sortingOrder = 0;
        /// Measures the screen in pixels instead of design units.
        bool usesPixels = false;
    };

    /// Adds a canvas and the rectangle that it needs; a screen canvas also moves its object to the interface layer.
    static Canvas& Attach(SceneObject& object, Setup setup);

    CanvasMode Mode() const;
    void SetCamera(Camera* camera);
    float PlaneDistance() const { return setup_.planeDistance; }
    void SetPlaneDistance(float distance);
    /// The part of the screen that the canvas covers.
    Rect PixelRect() const;

    /// The point of the canvas's plane under a screen point, and back.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;
    /// A screen point in the space of an object under some canvas.
    static Vec2 ScreenToLocal(const Transform& transform, Vec2 screenPoint);

    /// The enabled canvases in the order in which they are drawn.
    static std::vector<Canvas*> BackToFront();
    /// Whether a child is drawn with its parent: it is active and starts no canvas of its own.
    static bool BelongsToParentCanvas(const SceneObject& child);

    DrawPass Pass() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(const View& view, DrawList& list) override;

private:
    friend class Interface;
    friend class SceneObject;
    explicit Canvas(Setup setup);

    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    Setup setup_;
};

/// Scales its object from pixels to design units, for art under a canvas that measures in pixels.
class DesignScaler final : public Component {
private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

} // namespace platform

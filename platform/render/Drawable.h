#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace platform {

class Camera;
class DrawList;
struct View;

enum class DrawPass {
    /// First, sorted by the depth buffer.
    Opaque,
    /// Then by sorting layer, sorting order, and from far to near; ties keep their order in the hierarchy.
    Transparent,
    /// After every camera, in screen pixels, by sorting layer and order.
    Overlay,
};

/// Later layers draw over earlier ones.
struct SortingLayers {
    static constexpr int kBackground = -1;
    static constexpr int kDefault = 0;
    static constexpr int kUi = 1;

    /// "Background" or "UI"; any other name is the default layer.
    static constexpr int ByName(std::string_view name)
    {
        return name == "Background" ? kBackground : name == "UI" ? kUi : kDefault;
    }
};

/// A component that shows something while it is enabled.
class Drawable : public Component {
public:
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    virtual DrawPass Pass() const { return DrawPass::Transparent; }
    /// By default, whether the camera's mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// The point whose distance from the camera sorts this among its equals; by default the object's position.
    virtual Vec3 SortingPoint() const;
    /// Called only when a picture is drawn, once for each view, so it must not change what the game does.
    virtual void Draw(const View& view, DrawList& list) = 0;

private:
    int sortingLayer_ = SortingLayers::kDefault;
    int sortingOrder_ = 0;
};

} // namespace platform

#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace platform {

/// Something drawn with one material. Without a material it draws nothing.
class Renderer : public Drawable {
public:
    /// The material as it is, which other renderers may use too.
    const MaterialPtr& SharedMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material);
    /// This renderer's own copy of its material, made on first use. Throws when there is no material.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;

    DrawPass Pass() const override;

protected:
    explicit Renderer(MaterialPtr material) : material_(std::move(material)) {}

private:
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

} // namespace platform

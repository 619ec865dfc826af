/*
 * Holds a drawable's material, shared until `OwnMaterial` replaces it with a private copy. Setting
 * a material makes it count as shared again.
 */
#include "platform/render/Renderer.h"

namespace platform {

void Renderer::SetMaterial(MaterialPtr material)
{
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::OwnMaterial()
{
    if (!material_)
        throw std::logic_error("The renderer of '" + Name() + "' has no material.");
    if (!ownsMaterial_) {
        material_ = material_->Copy();
        ownsMaterial_ = true;
    }
    return *material_;
}

DrawPass Renderer::Pass() const
{
    // Materials that skip the depth test also go to the later pass, even when their blend is
    // opaque.
    const bool isOpaque = material_ && material_->blend == BlendMode::Opaque && material_->depthTest;
    return isOpaque ? DrawPass::Opaque : DrawPass::Transparent;
}

} // namespace platform

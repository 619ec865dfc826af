#pragma once

#include "content/Vocabulary.h"
#include "platform/render/Material.h"

namespace content {

/// The material of the clods that fly from the finger. Each level gives it the colour of its ground.
inline const MaterialPtr& GroundVfxMaterial()
{
    static const MaterialPtr material = Material::Lit();
    return material;
}

} // namespace content

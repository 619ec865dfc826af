#pragma once

#include "platform/render/Material.h"

namespace platform {

/// The seamless texture of a pattern, in which mid-grey stands for the material's own colour. Null for `None`.
const TexturePtr& PatternTexture(SurfacePattern pattern);

} // namespace platform

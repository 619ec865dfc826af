#pragma once

#include "framework/Vocabulary.h"

namespace framework::core {

/// The stores a build can be made for.
NAMED_ENUM(AndroidTarget, None, GooglePlay, Amazon, Samsung, Huawei);

/// Facts about the platform that are fixed at build time.
class PlatformInfo {
public:
    static constexpr core::AndroidTarget AndroidTarget() { return core::AndroidTarget::GooglePlay; }
};

} // namespace framework::core

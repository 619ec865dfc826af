#pragma once

#include "framework/core/startup/IInitializableService.h"

namespace framework::core {

/// The services of a build for the `AndroidTarget::Huawei` store. Optional: callers accept that there is none.
class IHuaweiServices : public IInitializableService {
public:
    virtual std::optional<std::string> GetAdvertisingIdentifier() = 0;
};

} // namespace framework::core

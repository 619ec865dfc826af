#pragma once

#include "platform/sdk/java/JavaVm.h"

namespace platform::sdk {

/// Every Java class that the desktop stands in for, under its full name.
std::vector<std::pair<std::string, JavaClassDefinition>> StandInClasses();

} // namespace platform::sdk

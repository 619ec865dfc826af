/*
 * Turns an empty lookup into an `InvalidOperationError` that names the requested type; the
 * templated required lookups in the header share the same throwing helper.
 */
#include "framework/core/container/IServiceContainer.h"

#include "framework/core/Errors.h"

#include <fmt/format.h>

namespace framework::core {

ServiceObject IServiceProvider::GetRequiredService(ServiceType type)
{
    ServiceObject service = GetService(type);
    if (!service)
        ThrowNoService(type);
    return service;
}

void IServiceProvider::ThrowNoService(ServiceType type)
{
    throw InvalidOperationError(fmt::format("There is no service of type '{0}'.", type.DisplayName()));
}

} // namespace framework::core

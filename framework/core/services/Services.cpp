/*
 * Looks services up in one container made on first use, either anew or through a locked cache.
 */
#include "framework/core/services/Services.h"

#include "framework/core/Errors.h"
#include "framework/core/container/ServiceContainer.h"

#include <map>
#include <mutex>

namespace framework::core {

IServiceContainer& Services::Container()
{
    static ServiceContainer container;
    return container;
}

void* Services::Find(ServiceType type)
{
    const std::shared_ptr<void> service = Container().GetService(type).As(type);
    // A count of one means only this local pointer owns the service, which would die on return. A
    // null result counts zero and passes through.
    if (service.use_count() == 1)
        throw InvalidOperationError("'" + type.DisplayName() + "' is made for each lookup: ask the container for it.");
    return service.get();
}

void* Services::FindCached(ServiceType type)
{
    static std::recursive_mutex mutex;
    static std::map<std::type_index, ServiceObject> cache;

    const std::scoped_lock lock(mutex);
    // Map references survive insertions, so this one outlasts nested lookups, which the recursive
    // mutex permits.
    ServiceObject& cached = cache[type.Key()];
    if (!cached.As(type))
        cached = Container().GetService(type);
    return cached.As(type).get();
}

} // namespace framework::core

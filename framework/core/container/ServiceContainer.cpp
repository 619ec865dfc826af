#include "framework/core/container/ServiceContainer.h"

#include "framework/core/Errors.h"
#include "framework/core/container/engine/ServiceProviderEngine.h"

namespace framework::core {

ServiceContainer::ServiceContainer(ServiceContainerOptions options)
{
    if (options.mode != ServiceContainerMode::RuntimeMultiThread)
        throw NotSupportedError("Mode");
    engine_ = std::make_unique<ServiceProviderEngine>(options);
}

ServiceContainer::~ServiceContainer() = default;

int ServiceContainer::Count() const
{
    return engine_->Count();
}

void ServiceContainer::AddService(const IServiceDescriptor& descriptor)
{
    engine_->AddService(descriptor);
}

bool ServiceContainer::RemoveService(const IServiceDescriptor& descriptor)
{
    return engine_->RemoveService(descriptor);
}

ServiceObject ServiceContainer::GetService(ServiceType type)
{
    return engine_->GetService(type);
}

std::unique_ptr<IServiceScope> ServiceContainer::CreateScope()
{
    return engine_->CreateScope();
}

void ServiceContainer::Dispose()
{
    engine_->Dispose();
}

} // namespace framework::core

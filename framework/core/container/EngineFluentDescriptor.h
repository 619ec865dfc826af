#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/container/ServiceFluentDescriptor.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/storage/Resources.h"

namespace framework::core {

/// The registration of a service that is an engine object: a component of an object template, or an asset. The source
/// is given or loaded from the resources when the service is first needed.
template <class T>
class EngineFluentDescriptor final : public FluentDescriptorBase<EngineFluentDescriptor<T>> {
public:
    explicit EngineFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase<EngineFluentDescriptor>(container)
    {
        this->implementationType_ = ServiceType::Of<T>();
        this->implementationFactory_ = [source = source_](IServiceProvider&) { return source->CreateInstance(); };
    }

    EngineFluentDescriptor& SetPathToResource(std::string path)
    {
        source_->path = std::move(path);
        return *this;
    }

    EngineFluentDescriptor& SetReferenceToResource(std::shared_ptr<Asset> reference)
    {
        source_->reference = std::move(reference);
        return *this;
    }

    EngineFluentDescriptor& SetKeepReferenceToResource(bool keep)
    {
        source_->shouldKeepReference = keep;
        return *this;
    }

    /// Whether the service is a copy of the source (the default) or the source itself.
    EngineFluentDescriptor& SetInstantiateOnDemand(bool instantiate)
    {
        source_->shouldInstantiate = instantiate;
        return *this;
    }

    /// The service is the instance given to `SetImplementationInstance`.
    EngineFluentDescriptor& SetUseInstance()
    {
        this->implementationFactory_ = {};
        return *this;
    }

private:
    struct Source {
        ServiceObject CreateInstance()
        {
            const std::shared_ptr<Asset> asset = reference ? reference : Resources::Load(path);
            if (shouldKeepReference)
                reference = asset;

            if constexpr (std::is_base_of_v<Component, T>) {
                auto* recipe = dynamic_cast<ObjectTemplate*>(asset.get());
                T* component =
                    recipe ? (shouldInstantiate ? recipe->Instantiate() : recipe->Prototype()).Get<T>() : nullptr;
                return component ? ServiceObject::Borrowed(*component) : ServiceObject();
            } else {
                const std::shared_ptr<T> original = std::dynamic_pointer_cast<T>(asset);
                return original && shouldInstantiate ? std::make_shared<T>(*original) : original;
            }
        }

        std::string path;
        std::shared_ptr<Asset> reference;
        bool shouldKeepReference = false;
        bool shouldInstantiate = true;
    };

    std::shared_ptr<Source> source_ = std::make_shared<Source>();
};

template <class T>
EngineFluentDescriptor<T> CreateEngineService(IServiceContainer& container)
{
    return EngineFluentDescriptor<T>(container);
}

} // namespace framework::core

#pragma once

#include "framework/core/container/ServiceDescriptor.h"

#include <variant>

namespace framework::core {

struct CallSite;

/// A registered instance.
struct ConstantCallSite {
    ServiceObject implementationInstance;
};

/// A registered factory.
struct FactoryCallSite {
    ServiceFactory implementationFactory;
};

/// A type whose only constructor takes nothing.
struct ActivatorCallSite {
    ConstructorInfo constructorInfo;
};

/// A constructor whose parameters are looked up in the container.
struct ConstructorCallSite {
    ConstructorInfo constructorInfo;
};

/// One object per scope.
struct ScopedCallSite {
    std::shared_ptr<const CallSite> callSite;
    ServiceType cacheKey;
};

/// One object per container: it is made and kept in the root scope.
struct SingletonCallSite : ScopedCallSite {};

/// A new object for every lookup.
struct TransientCallSite {
    std::shared_ptr<const CallSite> callSite;
};

/// How a service's object is produced and how long it lives. Built once per registration.
struct CallSite {
    std::variant<TransientCallSite, ScopedCallSite, SingletonCallSite, ActivatorCallSite, ConstructorCallSite,
                 ConstantCallSite, FactoryCallSite>
        kind;
};

} // namespace framework::core

#pragma once

#include "framework/core/startup/IInitializableService.h"
#include "platform/scene/ObjectTemplate.h"

// A worked example of the start-up queue. The game does not use it.

namespace framework::core::sample {

class IServiceA {
public:
    virtual ~IServiceA() = default;
    virtual void Test() = 0;
};

class IServiceB {
public:
    virtual ~IServiceB() = default;
    virtual void Test() = 0;
};

class IServiceC {
public:
    virtual ~IServiceC() = default;
    virtual std::string ObjectName() const = 0;
};

/// A plain service with nothing to wait for.
class ServiceA final : public IServiceA {
public:
    using InitQueueService = InitQueueServiceAttribute<10, IServiceA>;
    void Test() override;
};

/// Takes the place of `ServiceA`, by declaring the same order and abstraction.
class ServiceAMock final : public IServiceA {
public:
    using InitQueueService = ServiceA::InitQueueService;
    void Test() override;
};

/// A plain service that reports when it has started.
class ServiceB final : public IServiceB, public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<1, IServiceB>;
    void Test() override;
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;
};

/// A service that is a scene object, and so is made from a template.
class ServiceC final : public Component, public IServiceC {
public:
    using InitQueueService = InitQueueServiceAttribute<-1, IServiceC>;
    std::string ObjectName() const override { return Name(); }
};

/// Starts the three services, in the order C, B, A, and then uses them.
class TestInitializationQueue final : public Component {
public:
    struct Setup {
        TemplatePtr serviceCPrefab;
    };

    explicit TestInitializationQueue(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnCreate() override;

    Setup setup_;
};

} // namespace framework::core::sample

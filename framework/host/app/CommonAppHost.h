#pragma once

#include "framework/host/app/AppHostPluginsHub.h"
#include "framework/host/app/AppLifecycleDispatcher.h"
#include "platform/scene/Component.h"
#include "platform/sdk/java/JavaVm.h"

namespace framework::host {

class CommonAppHostBehaviour;

/// What a builder shares with the host it builds.
struct AppHostParts {
    std::shared_ptr<IServiceContainer> serviceContainer;
    std::shared_ptr<IEventAggregator> eventAggregator;
    std::shared_ptr<AppLifecycleDispatcher> appLifecycleDispatcher = std::make_shared<AppLifecycleDispatcher>();
    std::shared_ptr<AppHostPluginsHub> plugins = std::make_shared<AppHostPluginsHub>();
};

/// The host, all but its platform step. It must be owned by a `shared_ptr`, and registers itself as `IAppHost`.
class CommonAppHost : public IAppHost, public Trackable, public std::enable_shared_from_this<CommonAppHost> {
public:
    explicit CommonAppHost(AppHostParts parts);

    /// Launch and resume are raised after the lifecycle handlers have run, pause and quit before.
    Event<> AppLaunch;
    Event<> AppResume;
    Event<> AppPause;
    Event<> AppQuit;

    IServiceContainer& ServiceContainer() override { return *parts_.serviceContainer; }
    IEventAggregator& EventAggregator() override { return *parts_.eventAggregator; }
    IAppLifecycleDispatcher& AppLifecycleDispatcher() override { return *parts_.appLifecycleDispatcher; }
    IStorageService& StorageService() override;
    Task<> RunAsync() override;

    /// A step that does not fit the present state is ignored.
    void ProcessAppLaunch();
    void ProcessAppResume();
    void ProcessAppPause();
    /// Always runs to the end and detaches; what went wrong on the way is then raised as one `AggregateError`.
    void ProcessAppQuit();

protected:
    virtual Task<> RunAsyncImpl() = 0;
    virtual void OnAppLaunch() { AppLaunch.Raise(); }
    virtual void OnAppResume() { AppResume.Raise(); }
    virtual void OnAppPause() { AppPause.Raise(); }
    virtual void OnAppQuit() { AppQuit.Raise(); }

private:
    void CreateBehaviour();

    AppHostParts parts_;
    Ref<CommonAppHostBehaviour> appHostBehaviour_;
    std::shared_ptr<IStorageService> storageService_;
    bool isLaunched_ = false;
    /// True at first, so that the launch ends with a resume.
    bool isPaused_ = true;
};

/// The host whose platform step starts the Java side.
class CommonAppHostAndroid final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task<> RunAsyncImpl() override;

    std::optional<sdk::JavaClass> appHostClass_;
};

/// The host for a platform that has nothing to start.
class CommonAppHostDummy final : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task<> RunAsyncImpl() override { return Tasks::Completed(); }
};

/// Tells a host of the engine's pauses, and quits it when destroyed.
class CommonAppHostBehaviour final : public Component {
public:
    explicit CommonAppHostBehaviour(std::shared_ptr<CommonAppHost> appHost) : appHost_(std::move(appHost)) {}

private:
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override { appHost_->ProcessAppQuit(); }

    std::shared_ptr<CommonAppHost> appHost_;
};

} // namespace framework::host

/*
 * Runs a host from start to quit. `RunAsync` attaches it, adds a scene component, does the
 * platform step, starts the plugins layer by layer and then launches. From there the component
 * passes on the engine's pauses and its own destruction. Two flags, launched and paused, decide
 * whether a step applies, and they change before the handlers of launch, resume and pause are
 * called, so a repeated call from inside a handler is ignored.
 */
#include "framework/host/app/CommonAppHost.h"

#include "framework/core/container/ServiceFluentDescriptor.h"
#include "framework/host/app/AppHost.h"
#include "framework/host/storage/StorageService.h"
#include "platform/scene/SceneObject.h"

namespace framework::host {

CommonAppHost::CommonAppHost(AppHostParts parts) : parts_(std::move(parts))
{
    // Borrowed, because the host owns the container.
    CreateService(*parts_.serviceContainer, ServiceObject::Borrowed(*this))
        .BindTo<IAppHost>(ServiceBindingOptions::Exclusive)
        .AsSingleton();
}

IStorageService& CommonAppHost::StorageService()
{
    // Looked up once and kept, so a storage service registered after the first use is not picked
    // up.
    if (!storageService_)
        storageService_ = ServiceContainer().GetRequiredService<IStorageService>();
    return *storageService_;
}

Task<> CommonAppHost::RunAsync()
{
    // Comes first, so that a second host is refused before it has created or started anything.
    // `shared_from_this` needs an owning `shared_ptr`, which is why this cannot happen in the
    // constructor.
    AppHost::AttachAppHost(shared_from_this());
    CreateBehaviour();
    co_await RunAsyncImpl();

    for (const AppHostPluginsHub::ChunkPtr& chunk : parts_.plugins->Chunks()) {
        // A copy, because the hub may change while a plugin is awaited.
        const PluginList plugins = chunk->Plugins();
        for (const auto& plugin : plugins)
            co_await plugin->ConfigureAsync(*this);
        // A second loop, so a plugin can rely on its whole layer being configured when it runs.
        for (const auto& plugin : plugins)
            co_await plugin->RunAsync(*this);
    }
    ProcessAppLaunch();
}

void CommonAppHost::CreateBehaviour()
{
    SceneObject& object = SceneObject::Create("KelvraAppHost");
    // The component shares ownership of the host, which therefore outlives being detached for as
    // long as the component exists.
    appHostBehaviour_ = &object.Add<CommonAppHostBehaviour>(shared_from_this());
    object.KeepAcrossScenes();
}

void CommonAppHost::ProcessAppLaunch()
{
    if (isLaunched_)
        return;
    isLaunched_ = true;
    parts_.appLifecycleDispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
    OnAppLaunch();
    ProcessAppResume();
}

void CommonAppHost::ProcessAppResume()
{
    // A pause or resume before the launch is ignored; the launch itself ends with the first
    // resume.
    if (!isLaunched_ || !isPaused_)
        return;
    isPaused_ = false;
    parts_.appLifecycleDispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppResume);
    OnAppResume();
}

void CommonAppHost::ProcessAppPause()
{
    if (!isLaunched_ || isPaused_)
        return;
    isPaused_ = true;
    // Mirrors the resume: the host's own event comes first, then the handlers from last to first.
    OnAppPause();
    parts_.appLifecycleDispatcher->EnumerateBackward(&IAppLifecycleHandler::OnAppPause);
}

void CommonAppHost::ProcessAppQuit()
{
    if (!isLaunched_)
        return;
    ErrorList errors;
    // Does nothing if the host is already paused. Each stage collects its own errors, so a failing
    // pause does not keep the quit handlers from being called.
    CollectError(errors, [this] { ProcessAppPause(); });
    CollectError(errors, [this] { OnAppQuit(); });
    parts_.appLifecycleDispatcher->EnumerateBackwardSafely(&IAppLifecycleHandler::OnAppQuit, errors);
    isLaunched_ = false;
    // Must come before the throw, or a failed quit would leave this host active and block the next
    // one.
    AppHost::DetachAppHost(*this);
    if (!errors.empty())
        throw AggregateError(std::move(errors));
}

Task<> CommonAppHostAndroid::RunAsyncImpl()
{
    appHostClass_.emplace("org.kelvra.foundation.apphost.AppHost").CallStatic("run");
    return Tasks::Completed();
}

void CommonAppHostBehaviour::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        appHost_->ProcessAppPause();
    else
        appHost_->ProcessAppResume();
}

} // namespace framework::host

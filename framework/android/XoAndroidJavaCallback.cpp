/*
 * Turns game callbacks into Java proxy objects. Java's call enters the proxy's `Invoke`, which
 * checks the method name and passes the arguments on; the callback then runs either right there or
 * through the scheduler, depending on its time. Delayed calls are tied to one shared scene object,
 * prepared while proxies are made on the main thread.
 */
#include "framework/android/XoAndroidJavaCallback.h"

#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/scheduling/ThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"

namespace framework::android {
namespace {

// Guards `dummyObject`, which the main thread sets and Java threads read.
std::mutex dummyMutex;
Ref<SceneObject> dummyObject;

/// A Java thread can make no scene object, so what a delayed callback needs is made ahead of it.
void PrepareForDelayedCalls()
{
    if (!Tasks::IsMainThread() || Engine::IsShuttingDown())
        return;
    // Called only for its effect: the scheduler then exists before a Java thread asks for it.
    Scheduler::Instance();
    std::scoped_lock lock(dummyMutex);
    if (!dummyObject)
        dummyObject = &SceneObject::Create("AndroidCallbacksDummy");
}

SchedulerTarget DelayedCallsTarget()
{
    std::scoped_lock lock(dummyMutex);
    return dummyObject.Get();
}

} // namespace

void XoAndroidCallback::Setup(Function callback, float time)
{
    proxyCallback_ = std::move(callback);
    time_ = time;
}

void XoAndroidCallback::DynamicInvoke(const sdk::JavaArguments& args) const
{
    if (!proxyCallback_)
        return;
    // Zero counts as delayed, so it leaves the Java call too; only a negative time, such as
    // `kAtOnce`, runs the callback here.
    if (time_ >= 0) {
        // Captures copies of the callback and arguments, since the proxy and the Java call may
        // both be over when it runs.
        const Callback<> call = Unowned([callback = proxyCallback_, args] { callback(args); });
        Scheduler::Instance().CallMethodWithDelay(DelayedCallsTarget(), call, time_, true);
    } else {
        proxyCallback_(args);
    }
}

class XoAndroidJavaCallback::AndroidJavaProxyCallback final : public sdk::JavaProxy {
public:
    static constexpr const char* XOLIBSET_INTERFACE_CALLBACK = "com.xolibset.XoActivity.IXoLibSetCallback";

    AndroidJavaProxyCallback(XoAndroidCallback::Function callback, float time)
        : JavaProxy(XOLIBSET_INTERFACE_CALLBACK), proxyCallback_(std::move(callback), time)
    {
        PrepareForDelayedCalls();
    }

private:
    void Invoke(std::string_view method, const sdk::JavaArguments& arguments) override
    {
        if (method != "OnCallback")
            throw sdk::JavaException(fmt::format("{} has no method {}", InterfaceName(), method));
        proxyCallback_.DynamicInvoke(arguments);
    }

    XoAndroidCallback proxyCallback_;
};

sdk::JavaProxyPtr XoAndroidJavaCallback::MakeProxy(XoAndroidCallback::Function callback, float time)
{
    sdk::JavaProxyPtr proxy;
    // The lambda works on this function's locals by reference, so it has to finish before
    // `CheckThreadAttach` returns.
    ThreadDispatcher::CheckThreadAttach(
        [&] { proxy = std::make_shared<AndroidJavaProxyCallback>(std::move(callback), time); });
    return proxy;
}

} // namespace framework::android

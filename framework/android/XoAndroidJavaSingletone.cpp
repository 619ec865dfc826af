/*
 * Resolves a Java class lazily, keeps it for later calls, and runs both the lookup and the static
 * calls through the thread dispatcher.
 */
#include "framework/android/XoAndroidJavaSingletone.h"

#include "framework/core/scheduling/ThreadDispatcher.h"

namespace framework::android {

void LibraryClass::RegisterClassName(std::string name)
{
    std::scoped_lock lock(mutex_);
    className_ = std::move(name);
}

const sdk::JavaClass& LibraryClass::Instance()
{
    std::scoped_lock lock(mutex_);
    // If the lookup throws, `instance_` stays empty and the next call tries again.
    if (!instance_) {
        if (className_.empty())
            className_ = defaultName_;
        ThreadDispatcher::CheckThreadAttach(
            [this] { instance_.emplace(fmt::format("com.xolibset.{0}.{1}", className_, className_)); });
    }
    return *instance_;
}

sdk::JavaValue LibraryClass::CallStatic(std::string_view methodName, const sdk::JavaArguments& args)
{
    sdk::JavaValue result;
    // `Instance` has released the lock before the Java method starts, so that method may call back
    // into this class without deadlock.
    ThreadDispatcher::CheckThreadAttach([&] { result = Instance().CallStatic(methodName, args); });
    return result;
}

} // namespace framework::android

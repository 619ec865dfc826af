#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/TypeName.h"
#include "platform/sdk/java/JavaVm.h"

#include <mutex>

namespace framework::android {

/// One class of the Android library, found on first use. It may be called from any thread, which is attached to
/// the Java machine for the call. Java failures reach the caller as `sdk::JavaException`.
class LibraryClass {
public:
    explicit LibraryClass(std::string defaultName) : defaultName_(std::move(defaultName)) {}

    void RegisterClassName(std::string name);
    const sdk::JavaClass& Instance();
    sdk::JavaValue CallStatic(std::string_view methodName, const sdk::JavaArguments& args);

private:
    std::mutex mutex_;
    std::string defaultName_;
    std::string className_;
    std::optional<sdk::JavaClass> instance_;
};

/// The Java class behind the wrapper type `T`: "com.xolibset.N.N", N being the registered name or else T's own.
template <class T>
class XoAndroidJavaSingletone {
public:
    /// Has no effect after the first call.
    static void RegisterClassName(std::string name) { Class().RegisterClassName(std::move(name)); }
    static const sdk::JavaClass& Instance() { return Class().Instance(); }

    /// `Result` is void, bool, int or std::string.
    template <class Result = void>
    static Result CallStatic(std::string_view methodName, const sdk::JavaArguments& args = {})
    {
        [[maybe_unused]] const sdk::JavaValue result = Class().CallStatic(methodName, args);
        if constexpr (!std::is_void_v<Result>)
            return result.As<Result>();
    }

private:
    static LibraryClass& Class()
    {
        static LibraryClass javaClass(TypeName<T>());
        return javaClass;
    }
};

} // namespace framework::android

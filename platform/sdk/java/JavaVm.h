#pragma once

#include "platform/sdk/java/JavaValue.h"

#include <functional>
#include <map>

namespace platform::sdk {

/// The static members of one class on the Java side.
class JavaClassDefinition {
public:
    using RawMethod = std::function<JavaValue(const JavaArguments&)>;

    /// Adds a static method whose Java parameters are those of `function`.
    template <class Function>
    JavaClassDefinition& Method(std::string name, Function function)
    {
        return Raw(std::move(name), Wrap(std::function(std::move(function))));
    }

    /// Adds a static method that takes any arguments.
    JavaClassDefinition& Raw(std::string name, RawMethod method);
    JavaClassDefinition& Field(std::string name, JavaValue value);

private:
    friend class JavaClass;

    template <class Result, class... Args>
    static RawMethod Wrap(std::function<Result(Args...)> function)
    {
        return [function = std::move(function)](const JavaArguments& arguments) -> JavaValue {
            if constexpr (std::is_void_v<Result>) {
                ApplyJavaArguments<Args...>(function, arguments);
                return {};
            } else {
                return ApplyJavaArguments<Args...>(function, arguments);
            }
        };
    }

    std::map<std::string, RawMethod, std::less<>> methods_;
    std::map<std::string, JavaValue, std::less<>> fields_;
};

/// A handle of a Java class, usable from any thread. Unknown names throw JavaException.
class JavaClass {
public:
    explicit JavaClass(std::string name);

    const std::string& Name() const { return name_; }
    JavaValue CallStatic(std::string_view method, const JavaArguments& arguments = {}) const;
    JavaValue StaticField(std::string_view field) const;

private:
    std::string name_;
    std::shared_ptr<const JavaClassDefinition> definition_;
};

/// The desktop's stand-in for the phone's Java machine: classes by name, starting with those of StandInClasses.h.
class JavaVm {
public:
    /// Adds a class, or replaces it for the handles made from now on.
    static void Define(std::string className, JavaClassDefinition definition);

    static bool IsThreadAttached();
    static void AttachThread();
    static void DetachThread();
};

} // namespace platform::sdk

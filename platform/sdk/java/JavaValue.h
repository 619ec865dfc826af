#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform::sdk {

class JavaProxy;

/// A missing class, method or field, arguments of the wrong types, or a failure on the Java side.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A Java string, which may be null.
using JavaText = std::optional<std::string>;
using JavaTextArray = std::vector<JavaText>;
using JavaProxyPtr = std::shared_ptr<JavaProxy>;

/// One argument or result of a Java call. The default value is Java's null, and what a void method returns.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullopt_t) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(std::int32_t value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(JavaTextArray value) : value_(std::move(value)) {}
    JavaValue(JavaText value) : JavaValue(value ? JavaValue(std::move(*value)) : JavaValue()) {}
    JavaValue(JavaProxyPtr value)
    {
        if (value)
            value_ = std::move(value);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    /// The value as a T, or a JavaException when it has another type. Null reads as an empty text, array or proxy.
    template <class T>
    T As() const
    {
        if constexpr (std::is_same_v<T, JavaText>) {
            return IsNull() ? JavaText() : JavaText(As<std::string>());
        } else {
            if (const T* value = std::get_if<T>(&value_))
                return *value;
            if (IsNull() && !std::is_arithmetic_v<T>)
                return T();
            throw JavaException("A Java value is not of the expected type.");
        }
    }

    bool operator==(const JavaValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaTextArray, JavaProxyPtr> value_;
};

using JavaArguments = std::vector<JavaValue>;

/// Calls `function` with the arguments read as `Args`. A JavaException when their number or types differ.
template <class... Args, class Function>
decltype(auto) ApplyJavaArguments(Function&& function, const JavaArguments& arguments)
{
    if (arguments.size() != sizeof...(Args))
        throw JavaException("A Java call has the wrong number of arguments.");
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->decltype(auto)
    {
        return function(arguments[Index].As<std::decay_t<Args>>()...);
    }
    (std::index_sequence_for<Args...>());
}

/// An implementation of a Java interface by the game. The Java side keeps it and may call it from any thread.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;

    const std::string& InterfaceName() const { return interfaceName_; }

    /// The Java side's entry. The calling thread counts as attached while the call lasts.
    void Call(std::string_view method, const JavaArguments& arguments);

protected:
    virtual void Invoke(std::string_view method, const JavaArguments& arguments) = 0;

private:
    std::string interfaceName_;
};

} // namespace platform::sdk

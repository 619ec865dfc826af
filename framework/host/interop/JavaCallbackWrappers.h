#pragma once

#include "framework/core/json/StandardJson.h"
#include "platform/sdk/java/JavaValue.h"

namespace framework::host::InteropServices::AndroidJni {

inline constexpr char kBooleanInterface[] = "org.kelvra.foundation.callbacks.EngineBooleanCallback";
inline constexpr char kInt32Interface[] = "org.kelvra.foundation.callbacks.EngineInt32Callback";
inline constexpr char kStringInterface[] = "org.kelvra.foundation.callbacks.EngineStringCallback";
inline constexpr char kJsonInterface[] = "org.kelvra.foundation.callbacks.EngineJsonCallback";
inline constexpr char kVoidInterface[] = "org.kelvra.foundation.callbacks.EngineVoidCallback";

/// A Java completion interface, whose one method is `onComplete`. It runs on the thread that Java calls it on.
template <class... Args>
class CallbackWrapperBase : public sdk::JavaProxy {
public:
    using JavaProxy::JavaProxy;
    CallbackWrapperBase() requires(sizeof...(Args) == 0) : JavaProxy(kVoidInterface) {}

    virtual void onComplete(Args... args) = 0;

private:
    void Invoke(std::string_view method, const sdk::JavaArguments& arguments) override
    {
        if (method != "onComplete")
            throw sdk::JavaException(fmt::format("{} has no method {}.", InterfaceName(), method));
        sdk::ApplyJavaArguments<Args...>([this](Args... args) { onComplete(args...); }, arguments);
    }
};

using BooleanCallbackWrapperBase = CallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = CallbackWrapperBase<std::int32_t>;
using StringCallbackWrapperBase = CallbackWrapperBase<const std::string&>;
using VoidCallbackWrapperBase = CallbackWrapperBase<>;

/// Hands the result to a callback, which may be empty.
template <const char* DefaultInterface, class... Args>
class PlainCallbackWrapper final : public CallbackWrapperBase<Args...> {
public:
    explicit PlainCallbackWrapper(Callback<Args...> callback)
        : PlainCallbackWrapper(DefaultInterface, std::move(callback))
    {}
    PlainCallbackWrapper(std::string interfaceName, Callback<Args...> callback)
        : CallbackWrapperBase<Args...>(std::move(interfaceName)), callback_(std::move(callback))
    {}

    void onComplete(Args... args) override { callback_(args...); }

private:
    Callback<Args...> callback_;
};

using BooleanCallbackWrapper = PlainCallbackWrapper<kBooleanInterface, bool>;
using Int32CallbackWrapper = PlainCallbackWrapper<kInt32Interface, std::int32_t>;
using StringCallbackWrapper = PlainCallbackWrapper<kStringInterface, const std::string&>;
using VoidCallbackWrapper = PlainCallbackWrapper<kVoidInterface>;

/// Reads the result as the JSON of a T, but only when there is a callback to give it to.
template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(Callback<const T&> callback)
        : StringCallbackWrapperBase(kJsonInterface), callback_(std::move(callback))
    {}

    void onComplete(const std::string& text) override
    {
        if (callback_)
            callback_(FromJson<T>(StandardJson::Parse(text), JsonDialect::Standard));
    }

private:
    Callback<const T&> callback_;
};

} // namespace framework::host::InteropServices::AndroidJni

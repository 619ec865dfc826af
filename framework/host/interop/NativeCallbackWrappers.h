#pragma once

#include "framework/core/IDisposable.h"
#include "framework/core/json/StandardJson.h"

namespace framework::host::InteropServices::PInvoke {

/// A transient wrapper gives up its handle at the first call.
enum class CallbackWrapperOptions { None = 0, Transient = 1, Default = Transient };

/// An object that native code finds again by a handle. A handle is an id in a table and is never reused, so a stale
/// or made-up one finds nothing. A wrapper must be owned by a `shared_ptr`; its handle keeps it alive. Any thread.
class CallbackWrapper : public IDisposable, public std::enable_shared_from_this<CallbackWrapper> {
public:
    explicit CallbackWrapper(CallbackWrapperOptions options) : options_(options) {}
    CallbackWrapper(const CallbackWrapper&) = delete;
    CallbackWrapper& operator=(const CallbackWrapper&) = delete;

    CallbackWrapperOptions Options() const { return options_; }
    bool IsTransient() const
    {
        return static_cast<int>(options_) & static_cast<int>(CallbackWrapperOptions::Transient);
    }

    /// The same handle until it is released.
    std::intptr_t ToIntPtr();
    /// Releases the handle, if there is one.
    void Dispose() override;

    /// The wrapper of that handle, or null. The handle is released if the wrapper is transient or not a T.
    template <class T>
    static std::shared_ptr<T> FromIntPtr(std::intptr_t ptr)
    {
        const auto fits = [](const CallbackWrapper& wrapper) { return dynamic_cast<const T*>(&wrapper) != nullptr; };
        return std::dynamic_pointer_cast<T>(Take(ptr, fits));
    }

private:
    static std::shared_ptr<CallbackWrapper> Take(std::intptr_t ptr, bool (*fits)(const CallbackWrapper&));

    /// 0 for none. Guarded by the table's lock.
    std::intptr_t handle_ = 0;
    CallbackWrapperOptions options_;
};

/// What native code is given: it calls `callback(ptr, result)`.
template <class... Args>
struct NativeCallback {
    using Function = void (*)(std::intptr_t, Args...);

    static NativeCallback ForStaticMethod(Function function) { return {0, function}; }

    std::intptr_t ptr = 0;
    Function callback = nullptr;
};

using BooleanCallback = NativeCallback<bool>;
using Int32Callback = NativeCallback<std::int32_t>;
using StringCallback = NativeCallback<const char*>;
using VoidCallback = NativeCallback<>;

/// A wrapper that takes one kind of result, on the thread that native code calls it on.
template <class... Args>
class CallbackWrapperBase : public CallbackWrapper {
public:
    using CallbackWrapper::CallbackWrapper;

    NativeCallback<Args...> GetCallback() { return {ToIntPtr(), &Invoke}; }

    static NativeCallback<Args...> ToCallback(const std::shared_ptr<CallbackWrapperBase>& wrapper)
    {
        if (!wrapper)
            throw ArgumentNullError("wrapper");
        return wrapper->GetCallback();
    }

    static void Invoke(std::intptr_t ptr, Args... args)
    {
        if (const auto wrapper = FromIntPtr<CallbackWrapperBase>(ptr))
            wrapper->OnInvoke(args...);
    }

protected:
    virtual void OnInvoke(Args... args) = 0;
};

using BooleanCallbackWrapperBase = CallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = CallbackWrapperBase<std::int32_t>;
using StringCallbackWrapperBase = CallbackWrapperBase<const char*>;
using VoidCallbackWrapperBase = CallbackWrapperBase<>;

/// Hands the result to a callback, which may be empty. A text may be null, and is valid only during the call.
template <class... Args>
class PlainCallbackWrapper final : public CallbackWrapperBase<Args...> {
public:
    explicit PlainCallbackWrapper(Callback<Args...> callback,
                                  CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : CallbackWrapperBase<Args...>(options), callback_(std::move(callback))
    {}

private:
    void OnInvoke(Args... args) override { callback_(args...); }

    Callback<Args...> callback_;
};

using BooleanCallbackWrapper = PlainCallbackWrapper<bool>;
using Int32CallbackWrapper = PlainCallbackWrapper<std::int32_t>;
using StringCallbackWrapper = PlainCallbackWrapper<const char*>;
using VoidCallbackWrapper = PlainCallbackWrapper<>;

/// Reads the result as the JSON of a T, but only when there is a callback to give it to.
template <class T>
class JsonCallbackWrapper final : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(Callback<const T&> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback_(std::move(callback))
    {}

private:
    void OnInvoke(const char* text) override
    {
        if (callback_)
            callback_(FromJson<T>(StandardJson::Parse(text ? text : ""), JsonDialect::Standard));
    }

    Callback<const T&> callback_;
};

} // namespace framework::host::InteropServices::PInvoke

#pragma once

#include "framework/Vocabulary.h"
#include "platform/sdk/java/JavaValue.h"

namespace framework::android {

/// A game callback, and when to run it after Java has called.
class XoAndroidCallback {
public:
    using Function = std::function<void(const sdk::JavaArguments&)>;

    XoAndroidCallback(Function callback, float time) { Setup(std::move(callback), time); }

    void Setup(Function callback, float time);
    const Function& ProxyCallback() const { return proxyCallback_; }
    void DynamicInvoke(const sdk::JavaArguments& args) const;

private:
    Function proxyCallback_;
    float time_ = 0;
};

/// Makes the objects through which the Android library calls the game back.
class XoAndroidJavaCallback {
public:
    /// The `time` that runs a callback inside the Java call, on whichever thread makes it.
    static constexpr float kAtOnce = -1;

    /// `Args` are the parameters of one overload of the Java interface's `OnCallback`: bools, ints, texts and arrays
    /// of text. With a `time` of 0 or more, the callback runs on the main loop after that many unscaled seconds.
    template <class... Args>
    static sdk::JavaProxyPtr ProxyCallback(Callback<Args...> callback, float time)
    {
        if (!callback)
            return MakeProxy(nullptr, time);
        return MakeProxy([callback](const auto& args) { sdk::ApplyJavaArguments<Args...>(callback, args); }, time);
    }

    template <class... Args>
    static sdk::JavaProxyPtr ProxyCallback(void (*callback)(Args...), float time)
    {
        return ProxyCallback(Callback<Args...>(callback), time);
    }

private:
    class AndroidJavaProxyCallback;

    static sdk::JavaProxyPtr MakeProxy(XoAndroidCallback::Function callback, float time);
};

} // namespace framework::android

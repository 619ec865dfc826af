#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

#include <string>

namespace framework::core {

/// Facts about the device, and our own pseudonymous identifier for it: the salted SHA-1 of its advertising
/// identifier, computed once per installation. Main thread only.
class DeviceInfo {
public:
    static constexpr const char* DeviceIdKey = "deviceIdKey";
    /// Changing it changes the identifier of every new installation.
    static constexpr const char* DeviceIdHashSalt = "k7t2mq9xw4b1zr8vn5hd3cj6yf0gs2pa";

    static std::string UUID();
    static std::string OperationSystemVersion();

    /// Answers at once when the identifier is known. Otherwise it needs the advertising-identifier service.
    static void RequestDeviceId(Callback<const std::string&> callback);
    /// Looks for the answer every `delay` milliseconds.
    static Task<std::string> RequestDeviceIdAsync(int delay);
};

} // namespace framework::core

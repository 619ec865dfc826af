#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

#include <string>

namespace framework::core {

/// What stands for the advertising identifier of a device that has none.
inline constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";

/// The device's advertising identifier. Answers come on the main thread, at once when it is already known.
class IAdvertisingIdentifier {
public:
    virtual ~IAdvertisingIdentifier() = default;

    virtual void GetAdvertisingIdentifier(Callback<const std::string&> callback, bool shouldResetCachedId = false) = 0;
    /// Looks for the answer every `delay` milliseconds.
    virtual Task<std::string> GetAdvertisingIdentifierAsync(int delay = 250, bool shouldResetCachedId = false) = 0;
};

} // namespace framework::core

#pragma once

#include "platform/core/Callback.h"

#include <string>

namespace platform {

/// The identifiers of this device. On the desktop they are made up once and kept in the data folder.
class DeviceIdentity {
public:
    /// Gets the identifier, whether tracking is allowed, and an error text.
    using AdvertisingIdHandler = Callback<const std::string&, bool, const std::string&>;

    static std::string UniqueId();
    static std::string AdvertisingId();

    /// Answers on the main thread, in a later frame. False, and no answer, on a device that cannot be asked.
    static bool RequestAdvertisingId(AdvertisingIdHandler handler);
    static void SetAdvertisingIdSupported(bool isSupported);
};

} // namespace platform

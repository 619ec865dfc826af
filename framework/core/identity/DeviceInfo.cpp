#include "framework/core/identity/DeviceInfo.h"

#include "framework/core/identity/HashUtilities.h"
#include "framework/core/identity/IAdvertisingIdentifier.h"
#include "framework/core/persistence/StorageUtility.h"
#include "framework/core/services/Services.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/sdk/java/JavaVm.h"

namespace framework::core {
namespace {

std::string deviceId;

} // namespace

std::string DeviceInfo::UUID()
{
    return DeviceIdentity::UniqueId();
}

std::string DeviceInfo::OperationSystemVersion()
{
    return sdk::JavaClass("android.os.Build$VERSION").StaticField("RELEASE").As<std::string>();
}

void DeviceInfo::RequestDeviceId(Callback<const std::string&> callback)
{
    if (deviceId.empty())
        deviceId = StorageUtility::Instance().Load(DeviceIdKey);
    if (!deviceId.empty()) {
        callback(deviceId);
        return;
    }

    const auto derive = [callback](const std::string& advertisingId) {
        deviceId = HashUtilities::Sha1Hash(advertisingId, DeviceIdHashSalt);
        StorageUtility::Instance().Save(DeviceIdKey, deviceId);
        callback(deviceId);
    };
    Services::GetRequiredService<IAdvertisingIdentifier>().GetAdvertisingIdentifier(Unowned(derive));
}

Task<std::string> DeviceInfo::RequestDeviceIdAsync(int delay)
{
    RequestDeviceId(nullptr);
    while (deviceId.empty()) {
        const Task<> pause = Tasks::Delay(delay);
        co_await pause;
    }
    co_return deviceId;
}

} // namespace framework::core

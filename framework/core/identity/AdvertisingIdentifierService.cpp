#include "framework/core/identity/AdvertisingIdentifierService.h"

#include "framework/android/XoAndroidJavaSingletone.h"
#include "framework/core/build/PlatformInfo.h"
#include "framework/core/identity/IHuaweiServices.h"
#include "framework/core/services/Services.h"
#include "framework/core/utilities/Utilities.h"
#include "platform/device/DeviceIdentity.h"

namespace framework::core {
namespace {

constexpr const char* GetAmazonAdvertisingIdMethodName = "UtilitiesGetAmazonAdvertisingId";

std::string StoreSpecificIdentifier()
{
    switch (PlatformInfo::AndroidTarget()) {
    case AndroidTarget::Amazon:
        return android::XoAndroidJavaSingletone<Utilities>::CallStatic<std::string>(GetAmazonAdvertisingIdMethodName);
    case AndroidTarget::Huawei:
        if (IHuaweiServices* services = Services::GetService<IHuaweiServices>())
            return services->GetAdvertisingIdentifier().value_or(DefaultAdvertisingId);
        return DefaultAdvertisingId;
    default:
        return DefaultAdvertisingId;
    }
}

} // namespace

void AdvertisingIdentifierService::GetAdvertisingIdentifier(Callback<const std::string&> callback,
                                                            bool shouldResetCachedId)
{
    if (shouldResetCachedId)
        advertisingIdentifier_.clear();
    if (!advertisingIdentifier_.empty()) {
        callback(advertisingIdentifier_);
        return;
    }

    const auto answer = [this, callback](const std::string& identifier, auto&&...) {
        advertisingIdentifier_ = identifier;
        callback(identifier);
    };
    if (!DeviceIdentity::RequestAdvertisingId({this, answer}))
        answer(StoreSpecificIdentifier());
}

Task<std::string> AdvertisingIdentifierService::GetAdvertisingIdentifierAsync(int delay, bool shouldResetCachedId)
{
    const auto isAnswered = std::make_shared<bool>(false);
    GetAdvertisingIdentifier(Unowned([isAnswered](const std::string&) { *isAnswered = true; }), shouldResetCachedId);
    while (!*isAnswered) {
        const Task<> pause = Tasks::Delay(delay);
        co_await pause;
    }
    co_return advertisingIdentifier_;
}

void AdvertisingIdentifierService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                                     InitializationErrorCallback)
{
    GetAdvertisingIdentifier(nullptr);
    onCompleteCallback();
}

} // namespace framework::core

#include "framework/core/settings/TargetSettings.h"

#include "framework/core/Errors.h"

namespace framework::core {

const TargetSettings::PlatformSettings& TargetSettings::Settings(AndroidTarget store) const
{
    switch (store) {
    case AndroidTarget::GooglePlay:
        return setup_.androidSettings;
    case AndroidTarget::Amazon:
        return setup_.amazonSettings;
    case AndroidTarget::Huawei:
        return setup_.huaweiSettings;
    default:
        throw NotImplementedError(fmt::format("There are no target settings for the store {}.", store));
    }
}

} // namespace framework::core

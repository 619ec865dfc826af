#pragma once

#include "framework/advertising/mediation/MaxAdUnit.h"
#include "framework/advertising/modules/ModuleImplementors.h"

namespace framework::advertising {

/// The mediation SDK's banner. Shows and hides are reported when they are asked for, and loads are not announced.
class MaxBannerModuleImplementor final : public BannerModuleImplementor {
public:
    explicit MaxBannerModuleImplementor(IAdvertisingService& service);

    void LoadBanner();
    void ShowBanner(const std::string& placementName) override;
    void HideBanner() override;

private:
    MaxAdUnit unit_;
};

} // namespace framework::advertising

#pragma once

#include "framework/advertising/editor/AdvertisingEditorSettings.h"
#include "framework/advertising/modules/IAdvertisingService.h"

namespace framework::advertising {

/// A fake ad network for working without the mediation SDK. It does not claim this platform, so the manager drops it.
class EditorAdvertisingServiceImplementor : public IAdvertisingService {
public:
    /// The settings must outlive the service.
    explicit EditorAdvertisingServiceImplementor(const AdvertisingEditorSettings& settings);

    bool IsSupportedByCurrentPlatform() const override { return false; }
    std::string ServiceName() const override { return "editor"; }
    const Modules& SupportedAdsModules() const override { return supportedAdsModules_; }

    bool IsAsyncInitializationEnabled() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    /// Reports Success, then starts each module.
    void Initialize() override;

private:
    Modules supportedAdsModules_;
};

} // namespace framework::advertising

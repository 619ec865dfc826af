#pragma once

#include "framework/core/services/IPrivacyManager.h"
#include "framework/core/startup/IInitializableService.h"
#include "platform/scene/Component.h"

namespace framework::advertising {

/// The start-up service that settles consent. Where consent rules apply it holds start-up behind its screen until the
/// player has accepted, once per device, and then tells everything that needs to know.
class MaxPrivacyManager final : public Component, public IPrivacyManager, public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<-100, IPrivacyManager>;

    static constexpr const char* WasPrivacyPopupsShownKey = "was_max_privacy_shown";

    struct Setup {
        /// The consent screen, inactive until it is needed.
        Ref<SceneObject> canvas;
    };

    explicit MaxPrivacyManager(Setup setup) : setup_(std::move(setup)) {}

    static bool WasPrivacyPopupsShown();

    /// Completes two seconds after consent is settled; reports Failed when the SDK cannot be started.
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;

    bool IsPrivacyButtonAvailable() const override { return true; }
    bool WasPersonalDataDeleted() const override { return wasPersonalDataDeleted_; }
    void SetWasPersonalDataDeleted(bool wasDeleted) override { wasPersonalDataDeleted_ = wasDeleted; }
    void GetTermsAndPolicyURI(Callback<bool, const std::string&> callback) override;

    /// Shows the screen; the callback runs when the player accepts.
    void ShowGdpr(Callback<> callback);

    /// For the screen's three buttons.
    void ApplyGdpr();
    void OpenPrivacy();
    void OpenTerms();

private:
    Setup setup_;
    Callback<> gdprCallback_;
    bool wasPersonalDataDeleted_ = false;
};

} // namespace framework::advertising

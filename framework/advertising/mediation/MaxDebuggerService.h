#pragma once

#include "framework/core/startup/IInitializableService.h"
#include "platform/scene/Component.h"

namespace framework::advertising {

/// Opens the SDK's mediation debugger while more than three fingers are on the screen.
class MaxDebuggerEnabler final : public Component {
private:
    void OnUpdate() override;
};

/// Puts a `MaxDebuggerEnabler` into the scene of a debug build.
class MaxDebuggerService final : public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<0>;

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;
};

} // namespace framework::advertising

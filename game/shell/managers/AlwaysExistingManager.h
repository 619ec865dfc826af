#pragma once

#include "framework/core/startup/IInitializableService.h"
#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace game::shell {

/// Base of the managers that the start-up queue creates. Each reports at once and initialises when the whole queue
/// has completed, in queue order.
class AlwaysExistingManager : public Component, public IInitializableService {
public:
    virtual void Initialize();
    virtual void Deinitialize();

    /// Identify the manager; its place in the queue comes from its `InitQueueService`.
    virtual int Order() const = 0;
    virtual int ServiceId() const = 0;

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;
};

} // namespace game::shell

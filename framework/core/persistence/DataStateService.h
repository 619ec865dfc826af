#pragma once

#include "framework/core/persistence/IDataStateService.h"
#include "framework/core/startup/IInitializableService.h"

namespace framework::core {

/// The start-up service behind `IDataStateService`.
class DataStateService final : public IInitializableService, public IDataStateService {
public:
    using InitQueueService = InitQueueServiceAttribute<-667, IDataStateService>;

    /// The registered service. Asked before the queue has started one, it registers its own, which then stays.
    static IDataStateService& Instance();

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;
    void Remove(const std::string& path) override;
    void AddListener(std::string valueName, DataState::UpdateCallback callback) override;
    void RemoveListener(const std::string& valueName) override;

private:
    DataState& State() override { return state_; }

    DataState state_;
};

} // namespace framework::core

#pragma once

#include "framework/host/app/CommonAppHost.h"

namespace framework::host {

/// Builds a `CommonAppHostAndroid`. The container and the aggregator are made when first needed.
class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    using IAppHostBuilder::GetPlugin;

    IServiceContainer& ServiceContainer() override;
    IEventAggregator& EventAggregator();
    CommonAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) override;
    /// Allowed only while nothing has subscribed to the present aggregator.
    CommonAppHostBuilder& SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator);
    CommonAppHostBuilder& AddAppLifecycleHandler(LifecycleHandlerPtr handler) override;
    CommonAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    IAppHostPlugin& GetPlugin(std::type_index type) override { return parts_.plugins->GetPlugin(type); }
    std::shared_ptr<IAppHost> Build() override;

private:
    AppHostParts parts_;
};

} // namespace framework::host

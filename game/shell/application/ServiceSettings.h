#pragma once

namespace game::shell {

/// The records that the framework's services look for in the container when they start.
void RegisterAnalyticsSettings();
void RegisterAdvertisingSettings();

} // namespace game::shell

#pragma once

#include <functional>
#include <string>

namespace tools {

class Session;

/// Plays a fresh install until it has met every screen and popup, and calls `look` with a name
/// whenever one of them stands complete.
void TourScreens(Session& session, const std::function<void(const std::string& name)>& look);

} // namespace tools

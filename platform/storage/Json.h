#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// The JSON library's value, declared only; sources that need it whole include <nlohmann/json.hpp>.
using JsonValue = nlohmann::ordered_json;

} // namespace platform

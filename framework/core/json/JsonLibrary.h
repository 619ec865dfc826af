#pragma once

#include "framework/core/json/JsonTree.h"
#include "platform/storage/Json.h"

namespace framework::core {

/// To and from the JSON library's own value, for the formats that only the library reads and writes.
platform::JsonValue ToLibrary(const JsonTree& value);
JsonTree FromLibrary(const platform::JsonValue& json);

} // namespace framework::core

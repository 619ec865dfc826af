#pragma once

#include "framework/core/json/JsonTree.h"
#include "platform/core/DateTime.h"
#include "platform/storage/Json.h"

namespace framework::core {

/// To and from the JSON library's own value, for the formats that only the library reads and writes.
platform::JsonValue ToLibrary(const JsonTree& value);
JsonTree FromLibrary(const platform::JsonValue& json);

/// A date-time in strict JSON: ISO 8601 with its fraction and its zone, so that it reads back as it was.
std::string ExactIsoText(platform::DateTime date);

} // namespace framework::core

#pragma once

#include "framework/core/json/JsonTree.h"

#include <typeindex>

namespace framework::core {

/// Writes and reads one value type as a JSON object tagged with "__type".
class JSONCustomConverter {
public:
    virtual ~JSONCustomConverter() = default;

    virtual bool IsCanBeDeserialized(std::string_view typeName) const = 0;
    virtual bool IsCanBeDeserialized(std::type_index type) const = 0;
    virtual JsonTree Serialize(const std::any& value) const = 0;
    virtual std::any Deserialize(const JsonTree& object) const = 0;
};

/// A date-time is written as its UTC instant to the second, and read back as local time.
class JSONDateTimeConverter final : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view typeName) const override;
    bool IsCanBeDeserialized(std::type_index type) const override;
    JsonTree Serialize(const std::any& value) const override;
    std::any Deserialize(const JsonTree& object) const override;
};

} // namespace framework::core

#pragma once

#include "content/Vocabulary.h"
#include "framework/core/serialization/SerializableDictionary.h"
#include "platform/storage/DataNode.h"

namespace content {

/// Reads a JSON object whose field names are the members of the enumeration `Key`.
template <NamedEnum Key, class Value>
framework::core::SerializableDictionary<Key, Value> ReadTable(const DataNode& object)
{
    if (!object.IsObject())
        object.Fail("must be an object");

    framework::core::SerializableDictionary<Key, Value> table;
    for (const auto& [name, value] : object.Fields()) {
        const std::optional<Key> key = ParseEnum<Key>(name);
        if (!key)
            value.Fail("is not a known name");
        table.AddStoredEntry(*key, value.template As<Value>());
    }
    return table;
}

} // namespace content

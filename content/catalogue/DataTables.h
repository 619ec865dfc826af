#pragma once

#include "content/Vocabulary.h"
#include "platform/core/OrderedMap.h"
#include "platform/storage/DataNode.h"

namespace content {

/// Reads a JSON object whose field names are the members of the enumeration `Key`.
template <NamedEnum Key, class Value>
OrderedMap<Key, Value> ReadTable(const DataNode& object)
{
    if (!object.IsObject())
        object.Fail("must be an object");

    OrderedMap<Key, Value> table;
    for (const auto& [name, value] : object.Fields()) {
        const std::optional<Key> key = ParseEnum<Key>(name);
        if (!key)
            value.Fail("is not a known name");
        table.insert_or_assign(*key, value.template As<Value>());
    }
    return table;
}

} // namespace content

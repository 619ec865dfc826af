#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Enum.h"

#include <string>
#include <typeindex>

namespace game::shell {

/// A member of any named enumeration, as a key into the catalogue: its type selects the storage, its value the entry.
struct CatalogueKey {
    template <NamedEnum K>
    CatalogueKey(K key) : type(typeid(K)), name(EnumName(key)), value(static_cast<int>(key))
    {}

    std::type_index type;
    std::string name;
    int value;
};

} // namespace game::shell

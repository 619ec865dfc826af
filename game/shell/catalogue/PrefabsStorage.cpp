/*
 * Reduces a storage's sorted entries to their key names, dropping the link pointers.
 */
#include "game/shell/catalogue/PrefabsStorage.h"

namespace game::shell {

std::vector<std::string> LinkStorage::KeyNames()
{
    std::vector<std::string> names;
    for (auto& entry : NamedEntries())
        names.push_back(std::move(entry.first));
    return names;
}

} // namespace game::shell

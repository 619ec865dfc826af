#pragma once

#include <string>

namespace framework::core {

/// Turns asset GUIDs into project paths through the streaming asset "guids", which is read once.
class GUIDMapper {
public:
    static void RuntimeInitialize();
    /// Empty for an unknown GUID.
    static std::string GUIDToAssetPath(const std::string& guid);
};

} // namespace framework::core

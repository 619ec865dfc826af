#pragma once

#include <string>
#include <typeinfo>

namespace framework::core {

/// Readable type names for messages and registries.
class TypeNameHelper {
public:
    /// Namespaces end in ".", enclosing types in "+": `framework.core.Outer<string, int>+Inner`.
    static std::string GetTypeDisplayName(const std::type_info& type, bool fullName = true);

    /// The name as it is written in source: `framework::core::Scheduler`.
    static std::string GetQualifiedName(const std::type_info& type);
};

} // namespace framework::core

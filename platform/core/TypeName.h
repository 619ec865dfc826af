#pragma once

#include <string>
#include <typeindex>

namespace platform {

/// The name of a type with its namespaces: "game::shell::GameManager".
std::string FullTypeName(std::type_index type);

/// The name of a type without namespaces, enclosing classes or template arguments: "GameManager".
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace platform

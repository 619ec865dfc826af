/*
 * Demangles type names through the C++ ABI and can shorten them to the last component.
 */
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string FullTypeName(std::type_index type)
{
    // The demangler allocates its result with malloc, so `free` must release it.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // A failed demangling falls back to the raw name.
    return name ? name.get() : type.name();
}

std::string TypeName(std::type_index type)
{
    std::string name;
    int depth = 0;
    // Each colon outside angle brackets discards what was gathered: "a::Box<b::Item>" drops "a",
    // keeps "Box" and skips the argument.
    for (const char c : FullTypeName(type)) {
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':')
            name.clear();
        else if (depth == 0)
            name += c;
    }
    return name;
}

} // namespace platform

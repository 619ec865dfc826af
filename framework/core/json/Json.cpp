/*
 * Looks up converters by tag name for reading and by C++ type for writing. An unknown name gives
 * null, so the parser can keep the object as it is, but an unknown type throws because the writer
 * has no fallback.
 */
#include "framework/core/json/Json.h"

#include "platform/core/TypeName.h"

#include <array>

namespace framework::core {
namespace {

template <class Key>
const JSONCustomConverter* ConverterFor(Key key)
{
    static const JSONDateTimeConverter dateTime;
    // A new converter must be added here; the first match wins.
    static const std::array<const JSONCustomConverter*, 1> converters = {&dateTime};
    for (const JSONCustomConverter* converter : converters) {
        if (converter->IsCanBeDeserialized(key))
            return converter;
    }
    return nullptr;
}

} // namespace

const JSONCustomConverter* Json::FindConverter(std::string_view typeName)
{
    return ConverterFor(typeName);
}

const JSONCustomConverter& Json::ConverterOf(std::type_index type)
{
    const JSONCustomConverter* converter = ConverterFor(type);
    if (!converter)
        throw NotSupportedError("There is no JSON converter for " + FullTypeName(type) + ".");
    return *converter;
}

} // namespace framework::core

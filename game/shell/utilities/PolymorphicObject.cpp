/*
 * Turns records into JSON text and back. Saving stores the class name beside the fields; loading
 * looks that name up in the family's class list, makes an empty record and lets it read its own
 * fields.
 */
#include "game/shell/utilities/PolymorphicObject.h"

#include "framework/core/Errors.h"

#include <nlohmann/json.hpp>

namespace game::shell {
namespace {
// Part of the saved format. A record field with this same key would overwrite the class name.
constexpr const char* kClassField = "AssemblyQualifiedName";
}

std::string PolymorphicObject::ToJson() const
{
    JsonValue object;
    object[kClassField] = AssemblyQualifiedName();
    WriteFields(object);
    return object.dump();
}

std::shared_ptr<PolymorphicObject> PolymorphicObject::Parse(std::string_view json,
                                                            const std::vector<RecordClass>& classes)
{
    if (json.empty())
        return nullptr;

    const JsonValue object = JsonValue::parse(json);
    // A missing name becomes empty and normally ends in the error below.
    const std::string name = object.value(kClassField, "");
    const auto match = std::ranges::find(classes, name, &RecordClass::name);
    if (match == classes.end())
        throw ArgumentError(fmt::format("There is no record class named '{}'.", name));

    auto record = match->make();
    record->ReadFields(object);
    return record;
}

void PolymorphicObject::ThrowWrongClass(const PolymorphicObject& record, const std::string& wanted)
{
    throw InvalidCastError(fmt::format("The record is a {}, not a {}.", record.AssemblyQualifiedName(), wanted));
}

} // namespace game::shell

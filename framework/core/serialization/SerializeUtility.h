#pragma once

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/json/Json.h"
#include "platform/core/OrderedMap.h"

namespace framework::core {

/// One field's value as JSON text.
struct SerializedField {
    /// Does nothing when there is no object, no such field, or the text is not a value of the field's type.
    template <class Record>
    void ApplyValue(Record* object) const;

    std::string field;
    std::string jsonValue;
};

/// Finds, compares and copies the fields that records list (see JsonMapping.h), inherited and private ones included.
class SerializeUtility {
public:
    /// A record's own field wins over an inherited one.
    template <class Record>
    static std::optional<Field<Record>> GetDeepField(std::string_view name)
    {
        for (const Field<Record>& field : Record::Fields()) {
            if (field.name == name)
                return field;
        }
        return std::nullopt;
    }

    /// Leaves out the fields that are not serialised.
    template <class Record>
    static FieldList<Record> GetDeepFields()
    {
        FieldList<Record> fields = Record::Fields();
        std::erase_if(fields, [](const Field<Record>& field) { return !field.traits.isSerialized; });
        return fields;
    }

    /// The values of the fields that carry the attribute. Two of one name are an `ArgumentError`.
    template <class Attribute, class Record>
    static OrderedMap<std::string, JsonTree> FindFields(const Record& object)
    {
        OrderedMap<std::string, JsonTree> values;
        for (const Field<Record>& field : Record::Fields()) {
            if (std::ranges::count(field.traits.attributes, std::type_index(typeid(Attribute))) == 0)
                continue;
            if (!values.emplace(field.name, field.get(object, JsonDialect::Extended)).second)
                throw ArgumentError("Two fields are named '" + field.name + "'.");
        }
        return values;
    }

    /// The marked fields that both objects have and in which they differ, with the changed object's values.
    template <class Attribute, class Reference, class Changed>
    static std::vector<SerializedField> DiffFields(const Reference& reference, const Changed& changed)
    {
        const auto originals = FindFields<Attribute>(reference);
        std::vector<SerializedField> differences;
        for (const auto& [name, value] : FindFields<Attribute>(changed)) {
            const JsonTree* original = originals.TryGet(name);
            const std::string text = JSONSerializer::Serialize(value);
            if (!original || JSONSerializer::Serialize(*original) == text)
                continue;
            differences.push_back({name, text});
            CustomDebug::Log(name + " : " + text);
        }
        return differences;
    }
};

template <class Record>
void SerializedField::ApplyValue(Record* object) const
{
    if (const auto target = SerializeUtility::GetDeepField<Record>(field); target && object)
        target->SetIfItFits(*object, JSONParser::Parse(jsonValue));
}

} // namespace framework::core

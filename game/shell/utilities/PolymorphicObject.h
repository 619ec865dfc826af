#pragma once

#include "game/Vocabulary.h"
#include "platform/core/TypeName.h"
#include "platform/storage/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::shell {

/// Base of the records that are saved as JSON text and come back as their concrete class. The root of each family
/// lists its classes in a static `RecordClasses()`.
class PolymorphicObject {
public:
    /// One concrete class of a family, and how to make it.
    struct RecordClass {
        std::string name;
        std::shared_ptr<PolymorphicObject> (*make)();

        template <class T>
        static RecordClass Of()
        {
            return {TypeName<T>(), []() -> std::shared_ptr<PolymorphicObject> { return std::make_shared<T>(); }};
        }
    };

    virtual ~PolymorphicObject() = default;

    /// The name of the concrete class. It is saved, so renaming a record class breaks saved games.
    std::string AssemblyQualifiedName() const { return TypeName(typeid(*this)); }

    /// An object holding the class name, then the fields.
    std::string ToJson() const;

    /// Null for an empty text. Throws when the text is damaged, names no known class, or names one that is no `T`.
    template <class T>
    static std::shared_ptr<T> FromJson(std::string_view json)
    {
        const auto record = Parse(json, T::RecordClasses());
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (record && !typed)
            ThrowWrongClass(*record, TypeName<T>());
        return typed;
    }

protected:
    /// Overrides call their base first, so that fields are stored in order of declaration.
    virtual void WriteFields(JsonValue& object) const = 0;
    virtual void ReadFields(const JsonValue& object) = 0;

private:
    static std::shared_ptr<PolymorphicObject> Parse(std::string_view json, const std::vector<RecordClass>& classes);
    [[noreturn]] static void ThrowWrongClass(const PolymorphicObject& record, const std::string& wanted);
};

} // namespace game::shell

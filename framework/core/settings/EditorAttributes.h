#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

// Marks for the fields of settings (see `FieldTraits`), which tell an inspector how to draw them.

namespace framework::core {

struct PropertyAttribute {};

/// An array with one element for each member of an enumeration.
struct EnumArrayAttribute : PropertyAttribute {
    EnumArrayAttribute(std::string propertyName, std::type_index enumType)
        : propertyName(std::move(propertyName)), enumType(enumType)
    {}

    std::string propertyName;
    std::type_index enumType;
};

/// A field that is written through the setter of that name.
struct PropertyValueAttribute : PropertyAttribute {
    explicit PropertyValueAttribute(std::string propertySetter) : propertyName(std::move(propertySetter)) {}

    std::string propertyName;
};

struct SortingLayerAttribute : PropertyValueAttribute {
    using PropertyValueAttribute::PropertyValueAttribute;
};

struct EnumFlagsAttribute : PropertyAttribute {};
struct SceneNameAttribute : PropertyAttribute {};
struct ButtonAttribute : PropertyAttribute {};
struct VectorCompactAttribute : PropertyAttribute {};
struct SerializableDictionaryAttribute : PropertyAttribute {};
struct OverrideAttribute {};

/// A text that is one of a list of choices.
class EnumAttribute : public PropertyAttribute {
public:
    using Choices = std::vector<std::string>;

    EnumAttribute() = default;

    /// The text forms of these values.
    template <class T>
    explicit EnumAttribute(const std::vector<T>& list)
    {
        Take(TextsOf(list));
    }

    /// The text forms of what a function lists, asked again at each reading.
    template <class T>
    explicit EnumAttribute(std::vector<T> (*listSourceMethod)())
        : listSource_([listSourceMethod] { return TextsOf(listSourceMethod()); })
    {
        Take(listSource_());
    }

    /// The constants that a class lists as its `kConstants`.
    template <class SourceClass>
    static EnumAttribute FromConstants()
    {
        return EnumAttribute(TextsOf(SourceClass::kConstants));
    }

    /// An empty list never replaces the choices, and leaves none when there were none.
    const std::optional<Choices>& ListForEnum()
    {
        if (listSource_)
            Take(listSource_());
        return listForEnum_;
    }

private:
    static Choices TextsOf(const auto& values)
    {
        Choices texts;
        for (const auto& value : values)
            texts.push_back(fmt::to_string(value));
        return texts;
    }

    void Take(Choices choices)
    {
        if (!choices.empty())
            listForEnum_ = std::move(choices);
    }

    std::optional<Choices> listForEnum_;
    std::function<Choices()> listSource_;
};

} // namespace framework::core

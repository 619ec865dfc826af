#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace framework::core {

/// A JSON value of any shape: what both readers produce and both writers consume. A default-made one is null.
class JsonTree {
public:
    /// A number keeps its text, so that the type it is read into decides its precision.
    struct Number {
        std::string text;
        bool isReal = false;
    };

    /// A value that has a `JSONCustomConverter`.
    struct Custom {
        std::any value;
    };

    using Array = std::vector<JsonTree>;
    /// Members in order. The extended form allows keys that are not texts.
    using Object = std::vector<std::pair<JsonTree, JsonTree>>;

    JsonTree() = default;
    explicit JsonTree(bool value);
    JsonTree(std::string value);
    JsonTree(const char* value);
    JsonTree(Number value);
    JsonTree(Array value);
    JsonTree(Object value);
    explicit JsonTree(Custom value);

    /// The shortest text that reads back as the same number.
    static JsonTree FromFloat(float value);
    static JsonTree FromDouble(double value);

    bool IsNull() const { return value_.index() == 0; }

    /// Null unless the value is a `bool`, `std::string`, `Number`, `Array`, `Object` or `Custom`, as asked.
    template <class Kind>
    const Kind* If() const
    {
        return std::get_if<Kind>(&value_);
    }

    /// Any other kind is an `InvalidCastError`.
    template <class Kind>
    const Kind& As() const
    {
        if (const Kind* value = If<Kind>())
            return *value;
        ThrowWrongKind();
    }

    /// The last member of that name; null when there is none or this is no object.
    const JsonTree* Find(std::string_view name) const;

    [[noreturn]] void ThrowWrongKind() const;

private:
    std::variant<std::monostate, bool, std::string, Number, Array, Object, Custom> value_;
};

} // namespace framework::core

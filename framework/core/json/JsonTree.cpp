/*
 * Builds JSON tree values, looks up object members and reports reads of the wrong kind.
 * Floating-point input is turned into number text on entry, so the tree holds no binary floats.
 */
#include "framework/core/json/JsonTree.h"

#include "framework/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace framework::core {
namespace {

template <class Real>
JsonTree::Number ShortestNumber(Real value)
{
    if (std::isnan(value))
        return {"NaN", true};
    if (std::isinf(value))
        return {value > 0 ? "Infinity" : "-Infinity", true};
    // A whole value such as 2.0 comes out as "2", so only the true flag still marks it as real.
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return {std::move(text), true};
}

} // namespace

JsonTree::JsonTree(bool value) : value_(value) {}
JsonTree::JsonTree(std::string value) : value_(std::move(value)) {}
// Without this overload JsonTree("x") would pick the bool constructor, as a pointer converts to
// bool before std::string. The pointer must not be null.
JsonTree::JsonTree(const char* value) : value_(std::string(value)) {}
JsonTree::JsonTree(Number value) : value_(std::move(value)) {}
JsonTree::JsonTree(Array value) : value_(std::move(value)) {}
JsonTree::JsonTree(Object value) : value_(std::move(value)) {}
JsonTree::JsonTree(Custom value) : value_(std::move(value)) {}

JsonTree JsonTree::FromFloat(float value)
{
    return ShortestNumber(value);
}

JsonTree JsonTree::FromDouble(double value)
{
    return ShortestNumber(value);
}

const JsonTree* JsonTree::Find(std::string_view name) const
{
    const JsonTree* found = nullptr;
    if (const Object* object = If<Object>()) {
        for (const auto& [key, value] : *object) {
            // Keys that are not texts are skipped, and the scan runs on after a match so that a
            // later duplicate wins.
            if (const std::string* text = key.If<std::string>(); text && *text == name)
                found = &value;
        }
    }
    return found;
}

void JsonTree::ThrowWrongKind() const
{
    // Indexed by the variant's alternative, so the names must keep the order of value_'s types.
    static constexpr const char* kKinds[] = {"null", "bool", "text", "number", "array", "object", "tagged object"};
    throw InvalidCastError(fmt::format("A JSON {} cannot be read as the requested type.", kKinds[value_.index()]));
}

} // namespace framework::core

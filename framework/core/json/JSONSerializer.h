#pragma once

#include "framework/core/json/JsonTree.h"

namespace framework::core {

/// The extended writer: compact ASCII text in which number keys stay bare, so it is not always strict JSON.
class JSONSerializer {
public:
    static std::string Serialize(const JsonTree& value);

private:
    void SerializeValue(const JsonTree& value);
    void SerializeArray(const JsonTree::Array& elements);
    void SerializeObject(const JsonTree::Object& members);
    void SerializeString(std::string_view text);

    std::string builder_;
};

} // namespace framework::core

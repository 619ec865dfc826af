#pragma once

#include "framework/core/json/JsonTree.h"

namespace framework::core {

/// The extended reader: one lenient parse of one text. A structure that breaks off reads as null; a text that ends
/// where a token must follow is a `FormatError`.
class JSONParser {
public:
    static JsonTree Parse(std::string_view json);

private:
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_VALUE
    };

    explicit JSONParser(std::string_view json) : json_(json) {}

    TOKEN NextToken();
    std::string_view PeekWord() const;
    JsonTree ParseValue(TOKEN token, int depth);
    JsonTree ParseDictionary(int depth);
    JsonTree ParseArray(int depth);
    JsonTree ParseNumber();
    std::string ParseString();
    void ParseEscape(std::string& text);
    char32_t ParseCodePoint();
    char32_t ParseCodeUnit();

    /// What is still unread.
    std::string_view json_;
    bool isTooDeep_ = false;
};

} // namespace framework::core

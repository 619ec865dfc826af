/*
 * Reads JSON by recursive descent over a view that shrinks from the front. NextToken classifies
 * what comes next, and ParseValue hands it to the method for that kind, which calls back for
 * nested values. Brackets that open, quotes, colons and numbers are left unread for the method
 * that handles them; closing brackets, commas and bare words are already consumed when their token
 * is returned. Too much nesting sets a flag that makes each later token NONE, so all open levels
 * unwind to null.
 */
#include "framework/core/json/JSONParser.h"

#include "framework/core/Errors.h"
#include "framework/core/json/Json.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <charconv>

namespace framework::core {
namespace {

constexpr std::string_view WORD_BREAK = "{}[],:\"";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Runs as each object closes, so nested tagged objects are converted before the one around them.
// An object whose tag is absent, not a text or unknown stays a plain object.
JsonTree ApplyConverter(JsonTree object)
{
    const JsonTree* tag = object.Find("__type");
    const std::string* typeName = tag ? tag->If<std::string>() : nullptr;
    const JSONCustomConverter* converter = typeName ? Json::FindConverter(*typeName) : nullptr;
    if (!converter)
        return object;
    return JsonTree(JsonTree::Custom{converter->Deserialize(object)});
}

} // namespace

JsonTree JSONParser::Parse(std::string_view json)
{
    JSONParser parser(json);
    // Reading stops after the first value; whatever follows it is ignored.
    return parser.ParseValue(parser.NextToken(), 0);
}

JSONParser::TOKEN JSONParser::NextToken()
{
    // Tested before the end of the text, so that input nested too deeply gives null and not an
    // exception.
    if (isTooDeep_)
        return TOKEN::NONE;
    // Only a text with nothing left throws; trailing white space gives NONE. Thus "[1," is an
    // error, while the same text with a space after the comma reads as null.
    if (json_.empty())
        throw FormatError("The JSON text ends where a value is expected.");
    const auto start = json_.find_first_not_of(kWhiteSpace);
    if (start == std::string_view::npos)
        return TOKEN::NONE;
    json_.remove_prefix(start);

    const auto consumed = [this](TOKEN token, std::size_t length) {
        json_.remove_prefix(length);
        return token;
    };
    switch (json_.front()) {
    case '{':
        return TOKEN::CURLY_OPEN;
    case '[':
        return TOKEN::SQUARED_OPEN;
    case ':':
        return TOKEN::COLON;
    case '"':
        return TOKEN::STRING;
    case '}':
        return consumed(TOKEN::CURLY_CLOSE, 1);
    case ']':
        return consumed(TOKEN::SQUARED_CLOSE, 1);
    case ',':
        return consumed(TOKEN::COMMA, 1);
    }

    // The word has at least one character, since white space was skipped and every break character
    // was handled above; front() relies on that.
    const std::string_view word = PeekWord();
    if (word.front() == '-' || (word.front() >= '0' && word.front() <= '9') || word == "NaN" || word == "Infinity")
        return TOKEN::NUMBER;
    if (word == "true")
        return consumed(TOKEN::TRUE, word.size());
    if (word == "false")
        return consumed(TOKEN::FALSE, word.size());
    return consumed(word == "null" ? TOKEN::NULL_VALUE : TOKEN::NONE, word.size());
}

std::string_view JSONParser::PeekWord() const
{
    const auto end = std::ranges::find_if(json_, [](char c) {
        return WORD_BREAK.find(c) != std::string_view::npos || kWhiteSpace.find(c) != std::string_view::npos;
    });
    return {json_.begin(), end};
}

JsonTree JSONParser::ParseValue(TOKEN token, int depth)
{
    // The root has depth 0, so a value inside 128 containers is read and one inside 129 is not.
    if (depth > kMaxJsonDepth) {
        isTooDeep_ = true;
        return {};
    }
    switch (token) {
    case TOKEN::CURLY_OPEN:
        return ParseDictionary(depth + 1);
    case TOKEN::SQUARED_OPEN:
        return ParseArray(depth + 1);
    case TOKEN::STRING:
        return ParseString();
    case TOKEN::NUMBER:
        return ParseNumber();
    case TOKEN::TRUE:
    case TOKEN::FALSE:
        return JsonTree(token == TOKEN::TRUE);
    default:
        return {};
    }
}

JsonTree JSONParser::ParseDictionary(int depth)
{
    JsonTree::Object members;
    json_.remove_prefix(1);
    for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
        // Commas are skipped wherever a key may stand, so missing, repeated and trailing ones are
        // all accepted.
        if (token == TOKEN::COMMA)
            continue;
        JsonTree key = ParseValue(token, depth);
        if (key.IsNull() || NextToken() != TOKEN::COLON)
            return {};
        json_.remove_prefix(1);
        // Members are appended in text order, and a repeated key is kept as a second member.
        members.emplace_back(std::move(key), ParseValue(NextToken(), depth));
    }
    return ApplyConverter(std::move(members));
}

JsonTree JSONParser::ParseArray(int depth)
{
    JsonTree::Array elements;
    json_.remove_prefix(1);
    for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
        // Nothing inside an array would ever consume a colon.
        if (token == TOKEN::NONE || token == TOKEN::COLON)
            return {};
        if (token != TOKEN::COMMA)
            elements.push_back(ParseValue(token, depth));
    }
    return elements;
}

JsonTree JSONParser::ParseNumber()
{
    const std::string_view word = PeekWord();
    json_.remove_prefix(word.size());
    // The text is kept unconverted and unchecked, so "12ab" passes here and is rejected only when
    // a number type is read from it. The flag is false for "-12" and true for "1.5", "1e3" or
    // "NaN".
    return JsonTree::Number{std::string(word), word.find_first_not_of("-0123456789") != std::string_view::npos};
}

std::string JSONParser::ParseString()
{
    std::string text;
    json_.remove_prefix(1);
    // A text without its closing quote runs to the end of the input and is returned as it is.
    while (!json_.empty()) {
        const char c = json_.front();
        json_.remove_prefix(1);
        if (c == '"')
            break;
        if (c == '\\')
            ParseEscape(text);
        else
            text += c;
    }
    return text;
}

void JSONParser::ParseEscape(std::string& text)
{
    // The two tables pair up by index: 'n' and the line feed are both at 5. An escape that is in
    // neither is dropped together with its backslash.
    static constexpr std::string_view kEscapes = "\"\\/bfnrt";
    static constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    if (json_.empty())
        return;
    const char escape = json_.front();
    json_.remove_prefix(1);
    if (escape == 'u')
        platform::Utf8::Append(text, ParseCodePoint());
    else if (const auto index = kEscapes.find(escape); index != std::string_view::npos)
        text += kMeanings[index];
}

char32_t JSONParser::ParseCodePoint()
{
    const char32_t unit = ParseCodeUnit();
    if (IsHighSurrogate(unit) && json_.starts_with("\\u")) {
        const std::string_view beforePair = json_;
        json_.remove_prefix(2);
        // Joins a surrogate pair: D83D and DE00 give 10000 + (3D << 10) + 200 = 1F600, all in hex.
        if (const char32_t low = ParseCodeUnit(); IsLowSurrogate(low))
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        // The second escape was no low surrogate, so it is put back to be read as a character of
        // its own; the lone high one becomes the replacement character.
        json_ = beforePair;
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? platform::Utf8::kReplacementCharacter : unit;
}

char32_t JSONParser::ParseCodeUnit()
{
    unsigned unit = 0;
    // Comparing the end pointer rejects "12G4", where the conversion stops after two digits
    // without reporting an error.
    if (json_.size() < 4 || std::from_chars(json_.data(), json_.data() + 4, unit, 16).ptr != json_.data() + 4)
        throw FormatError("A \\u escape needs four hex digits.");
    json_.remove_prefix(4);
    return unit;
}

} // namespace framework::core

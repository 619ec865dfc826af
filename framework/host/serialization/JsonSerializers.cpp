/*
 * Turns objects into BSON or JSON text and back, with `JsonTree` as the step between.
 * `JsonObjectSerializer` does the mapping under its settings, and the two serializers add the
 * format. For BSON the stream overloads do the work and the string overloads wrap them in a
 * `MemoryStream` and Base64. For text it is the other way round. Each stream overload disposes the
 * stream it was given once it has written or read it.
 */
#include "framework/host/serialization/JsonSerializers.h"

#include "framework/core/json/JsonLibrary.h"
#include "framework/core/json/StandardJson.h"
#include "framework/host/streams/Base64Stream.h"
#include "framework/host/utilities/Text.h"
#include "platform/crypto/Digest.h"

#include <nlohmann/json.hpp>

namespace framework::host {

namespace {

// Walks the whole tree by calling itself on each child. In {"a":[1, inf]} it goes through the
// object and the array, passes 1 as an integer and throws at inf. Only the text format calls it.
void RequireFiniteNumbers(const JsonValue& json)
{
    if (json.is_number_float() && !std::isfinite(json.get<double>()))
        throw FormatError("JSON text cannot hold a number that is not finite.");
    if (json.is_structured())
        std::for_each(json.begin(), json.end(), RequireFiniteNumbers);
}

/// Follows a document only to refuse one nested so deeply that reading it would overflow the stack.
class DepthCheck final : public nlohmann::json_sax<JsonValue> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const JsonValue::exception& error) override
    {
        // Throwing here, as `Enter` does, means a false result never has to be checked after
        // `sax_parse`.
        throw FormatError(error.what());
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

private:
    // `depth_` counts the objects and arrays now open, so exactly `kMaxJsonDepth` levels pass and
    // one more throws. The exception also ends the recursion of the library's own reader.
    bool Enter()
    {
        if (++depth_ > kMaxJsonDepth)
            throw FormatError("The BSON document is nested too deeply.");
        return true;
    }

    bool Leave()
    {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

// Reads the bytes twice. The first pass builds no values and throws on bad or too deep input, so
// `from_bson` only sees a document that passed it.
JsonTree ParseBson(const std::string& bytes)
{
    DepthCheck check;
    JsonValue::sax_parse(bytes, &check, JsonValue::input_format_t::bson);
    return FromLibrary(JsonValue::from_bson(bytes));
}

// The stream is disposed before anything is parsed, so it is closed even when the bytes turn out
// to be malformed.
std::string ReadAndDispose(Stream& stream)
{
    std::string bytes = stream.ReadToEnd();
    stream.Dispose();
    return bytes;
}

} // namespace

JsonTree JsonObjectSerializer::Write(const ObjectView& value) const
{
    // `toJson` is not handed the settings, so they reach it only through this scope. It must stay
    // a named local, because a temporary would end before the call.
    const JsonConverterScope scope(settings_);
    return value.type.toJson(value.object);
}

std::any JsonObjectSerializer::Read(const JsonTree& json, const ObjectType& type) const
{
    const JsonConverterScope scope(settings_);
    return type.fromJson(json);
}

JsonSerializerSettings JsonSerializerBase::CreateDefaultSettings()
{
    return {.converters = {std::make_shared<ColorConverter>()}};
}

void BsonSerializer::Serialize(Stream& stream, const ObjectView& value) const
{
    // The whole document is built before `Write` is called. A value that cannot be mapped
    // therefore throws with nothing written and the stream not yet disposed.
    stream.Write(JsonValue::to_bson(ToLibrary(CreateDefaultSerializer().Write(value))));
    stream.Dispose();
}

std::any BsonSerializer::Deserialize(Stream& stream, const ObjectType& type) const
{
    return CreateDefaultSerializer().Read(ParseBson(ReadAndDispose(stream)), type);
}

std::string BsonSerializer::Serialize(const ObjectView& value) const
{
    MemoryStream stream;
    Serialize(stream, value);
    // `Serialize` has already disposed the stream, so this relies on `Bytes` staying readable
    // afterwards.
    return Digest::ToBase64(BytesOf(stream.Bytes()));
}

std::any BsonSerializer::Deserialize(std::string_view value, const ObjectType& type) const
{
    MemoryStream stream(DecodeBase64(value));
    return Deserialize(stream, type);
}

void JsonTextSerializer::Serialize(Stream& stream, const ObjectView& value) const
{
    stream.Write(BytesOf(Serialize(value)));
    stream.Dispose();
}

std::any JsonTextSerializer::Deserialize(Stream& stream, const ObjectType& type) const
{
    // Only the stream overload drops a byte order mark. The string overload hands its text to the
    // parser as it is.
    return Deserialize(WithoutByteOrderMark(ReadAndDispose(stream)), type);
}

std::string JsonTextSerializer::Serialize(const ObjectView& value) const
{
    const JsonTree json = CreateDefaultSerializer().Write(value);
    // The library value serves the check alone, and the text is written from `json` itself.
    RequireFiniteNumbers(ToLibrary(json));
    return StandardJson::Write(json);
}

std::any JsonTextSerializer::Deserialize(std::string_view value, const ObjectType& type) const
{
    return CreateDefaultSerializer().Read(StandardJson::Parse(value), type);
}

} // namespace framework::host

/*
 * Converts between a type-erased value and its JSON text through a shared table of codecs keyed by
 * full type name. Both directions look the codec up by the stored name, and a name without an
 * entry gets the codec for a plain JSON tree.
 */
#include "framework/core/serialization/JSONSerializedValue.h"

namespace framework::core {

void JSONSerializedValue::OnBeforeSerialize()
{
    if (!value_.has_value())
        return;
    type = FullTypeName(value_.type());
    json = JSONSerializer::Serialize(FindCodec(type).write(value_));
}

void JSONSerializedValue::OnAfterDeserialize()
{
    if (json.empty())
        return;
    const JsonTree tree = JSONParser::Parse(json);
    if (tree.IsNull())
        throw FormatError("The stored text holds no value.");
    value_ = FindCodec(type).read(tree);
    // Rewrites both strings from the value just read, so text loaded under an unknown type name is
    // from then on stored as a JsonTree.
    OnBeforeSerialize();
}

std::map<std::string, JSONSerializedValue::Codec>& JSONSerializedValue::Codecs()
{
    static std::map<std::string, Codec> codecs = {{FullTypeName(typeid(bool)), CodecOf<bool>()},
                                                  {FullTypeName(typeid(int)), CodecOf<int>()},
                                                  {FullTypeName(typeid(float)), CodecOf<float>()},
                                                  {FullTypeName(typeid(std::string)), CodecOf<std::string>()}};
    return codecs;
}

JSONSerializedValue::Codec JSONSerializedValue::FindCodec(const std::string& typeName)
{
    const auto found = Codecs().find(typeName);
    return found == Codecs().end() ? CodecOf<JsonTree>() : found->second;
}

} // namespace framework::core

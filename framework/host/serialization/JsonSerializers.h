#pragma once

#include "framework/host/serialization/ISerializer.h"

namespace framework::host {

/// Maps objects to JSON values and back under one set of settings.
class JsonObjectSerializer {
public:
    explicit JsonObjectSerializer(JsonSerializerSettings settings) : settings_(std::move(settings)) {}

    JsonTree Write(const ObjectView& value) const;
    std::any Read(const JsonTree& json, const ObjectType& type) const;

private:
    JsonSerializerSettings settings_;
};

/// The settings of a serializer over the JSON mapping. They never change, so it may be shared between threads.
class JsonSerializerBase : public IStreamSerializer, public IStringSerializer {
public:
    explicit JsonSerializerBase(std::optional<JsonSerializerSettings> settings = {})
        : serializerSettings_(settings ? std::move(*settings) : CreateDefaultSettings())
    {}

    /// Colours are converted. Vectors need a `VectorConverter` added.
    static JsonSerializerSettings CreateDefaultSettings();

protected:
    virtual JsonObjectSerializer CreateDefaultSerializer() const { return JsonObjectSerializer(serializerSettings_); }

private:
    JsonSerializerSettings serializerSettings_;
};

/// One BSON document, or its Base64 as text. The value must map to a JSON object; bad bytes are a `FormatError`.
class BsonSerializer : public JsonSerializerBase {
public:
    using JsonSerializerBase::JsonSerializerBase;

    void Serialize(Stream& stream, const ObjectView& value) const override;
    std::any Deserialize(Stream& stream, const ObjectType& type) const override;
    std::string Serialize(const ObjectView& value) const override;
    std::any Deserialize(std::string_view value, const ObjectType& type) const override;
};

/// Compact JSON in UTF-8. A number that is not finite is a `FormatError`, because it could not be read back.
class JsonTextSerializer : public JsonSerializerBase {
public:
    using JsonSerializerBase::JsonSerializerBase;

    void Serialize(Stream& stream, const ObjectView& value) const override;
    std::any Deserialize(Stream& stream, const ObjectType& type) const override;
    std::string Serialize(const ObjectView& value) const override;
    std::any Deserialize(std::string_view value, const ObjectType& type) const override;
};

} // namespace framework::host

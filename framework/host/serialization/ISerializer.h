#pragma once

#include "framework/host/serialization/JsonConverters.h"
#include "framework/host/streams/Stream.h"

namespace framework::host {

/// What a serializer needs to know of a type that the JSON mapping covers.
struct ObjectType {
    std::type_index id;
    JsonTree (*toJson)(const void* object);
    /// A `shared_ptr` to a new object of the type; empty for null.
    std::any (*fromJson)(const JsonTree& json);

    template <class T>
    static ObjectType Of()
    {
        return {typeid(T),
                [](const void* object) { return ToJson(*static_cast<const T*>(object), JsonDialect::Standard); },
                [](const JsonTree& json) {
                    return json.IsNull() ? std::any() : std::make_shared<T>(FromJson<T>(json, JsonDialect::Standard));
                }};
    }
};

/// An object to be written, for the length of a call.
struct ObjectView {
    const void* object;
    ObjectType type;

    template <class T>
    static ObjectView Of(const T& object)
    {
        return {&object, ObjectType::Of<T>()};
    }
};

/// A serializer offers the stream form, the text form or both. It raises its errors and logs nothing.
class ISerializer {
public:
    virtual ~ISerializer() = default;
};

/// Both operations dispose the stream once they have written or read it.
class IStreamSerializer : public virtual ISerializer {
public:
    virtual void Serialize(Stream& stream, const ObjectView& value) const = 0;
    virtual std::any Deserialize(Stream& stream, const ObjectType& type) const = 0;
};

class IStringSerializer : public virtual ISerializer {
public:
    virtual std::string Serialize(const ObjectView& value) const = 0;
    virtual std::any Deserialize(std::string_view value, const ObjectType& type) const = 0;
};

} // namespace framework::host

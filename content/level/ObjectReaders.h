#pragma once

#include "content/Vocabulary.h"
#include "platform/core/OrderedMap.h"
#include "platform/math/Geometry.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataNode.h"

namespace content {

/// One entry of a level file's "objects", as its reader gets it.
struct ObjectSite {
    /// A new child of the level for the reader to fill, at the entry's "at" with z = 0.
    SceneObject& object;
    /// The entry. Points in it are level coordinates, which are world coordinates.
    const DataNode& data;
    /// The level's root, for what must not move with `object`.
    SceneObject& level;
    /// The rooms to carve out of the ground, in level coordinates.
    std::vector<Rect>& rooms;

    Vec2 At() const { return object.GetTransform().LocalPosition(); }
    /// Opens a room in the ground for the object, so that a level need not list one: from `left` to `right` of it
    /// (`left` is usually negative) and `height` up from `floor`, all measured from "at". An entry turns its rooms
    /// off with `"room": false`.
    void OpenRoom(float left, float right, float height, float floor = 0) const
    {
        rooms.push_back(Rect::FromMinMax(At() + Vec2(left, floor), At() + Vec2(right, floor + height)));
    }
};

/// How each kind of object in a level file is built. A reader reports a bad value with `DataNode::Fail`.
class ObjectReaders {
public:
    using Read = void (*)(const ObjectSite& site);
    struct Reader {
        /// The fields it reads besides "kind", "at" and "room"; any other is an error in the file.
        std::vector<std::string_view> fields;
        Read read = nullptr;
    };

    /// The readers of every kind.
    static const ObjectReaders& All();

    void Add(std::string kind, std::vector<std::string_view> fields, Read read)
    {
        readers_.insert_or_assign(std::move(kind), {std::move(fields), read});
    }
    const OrderedMap<std::string, Reader>& ByKind() const { return readers_; }

private:
    OrderedMap<std::string, Reader> readers_;
};

/// Prisoners, policemen and what steers them (content/characters).
void AddCharacterReaders(ObjectReaders& readers);
/// Pickups, hazards, devices and whatever breaks or blows up (content/objects).
void AddObjectReaders(ObjectReaders& readers);

} // namespace content

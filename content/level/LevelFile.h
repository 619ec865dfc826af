#pragma once

#include "content/Vocabulary.h"
#include "game/level/LevelCategoryType.h"
#include "platform/core/Time.h"
#include "platform/math/Geometry.h"
#include "platform/model/Outline.h"
#include "platform/scene/Component.h"
#include "platform/storage/DataNode.h"

namespace content {

/// One drag of the finger in a recorded solution.
struct Stroke {
    /// Seconds from the end of the stroke before.
    float wait = 0;
    /// The stroke also waits for this many seconds of play to have passed...
    float at = 0;
    /// ...and, before `wait` begins to count, for a prisoner to come by this point.
    std::optional<Vec2> after;
    float seconds = 0;
    /// In world coordinates; one point is a press.
    std::vector<Vec2> path;

    float Length() const;
    /// The point at that share of the way.
    Vec2 PointAt(float progress) const;
};

/// A way to win a level with three stars and every pickup.
struct Solution {
    /// The seconds after which the level's moving hazards repeat themselves; 0 when their timing does not matter.
    float beat = 0;
    std::vector<Stroke> strokes;
};

/// A round-ended passage through the points; one point makes a round cave.
struct Tunnel {
    std::vector<Vec2> path;
    float width = 0;
};

/// What a level file says (docs/levels.md), with its defaults filled in.
struct LevelFile {
    /// Reads a shipped file, or any file by its absolute path. A file in a folder called "bonus" or "shop" is of that
    /// category. Throws an `AssetError` that names the file and the field.
    static LevelFile Load(const std::filesystem::path& path);
    static LevelFile Read(const DataNode& data, level::LevelCategoryType category);

    /// What the camera may see.
    Rect Bounds() const;

    level::LevelCategoryType category = level::LevelCategoryType::Common;
    std::string name;
    std::string idea;
    float width = 0;
    /// From the surface down to the road.
    float depth = 0;
    /// Where the first prisoner comes to stand in the cell, which is where to dig.
    float cellX = 0;
    /// Where the gallery over the road begins.
    float roadX = 0;
    float carX = 0;
    /// The diggable rectangles.
    std::vector<Rect> ground;
    std::vector<Rect> rooms;
    std::vector<Tunnel> tunnels;
    std::vector<Outline> rocks;
    /// Entries for the `ObjectReaders`, whose kinds and field names are known to be valid.
    std::vector<DataNode> objects;
    /// The kind of object that the idea is about, which the solution has to use; empty when the file names none.
    std::string device;
    Solution solution;
};

/// On a level's root: the file that it was built from.
class LevelSource final : public Component {
public:
    explicit LevelSource(std::shared_ptr<const LevelFile> file) : file_(std::move(file)) {}

    const LevelFile& File() const { return *file_; }
    /// Game seconds since the level was created, which is when its hazards began to move.
    float Age() const { return Time::GameTime() - creationTime_; }

private:
    std::shared_ptr<const LevelFile> file_;
    float creationTime_ = Time::GameTime();
};

} // namespace content

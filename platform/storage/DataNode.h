#pragma once

#include "platform/core/Enum.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/storage/Json.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A missing or broken asset. The message names the file and, where there is one, the field.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a JSON asset that knows where it came from. Reading it as something it is not throws an `AssetError`:
///
///     const DataNode bomb = DataNode::Load("settings/Bomb.json");
///     const float radius = bomb["radius"].As<float>();
///     const Color tint = bomb["tint"].Or(Color::White());
class DataNode {
public:
    /// Reads a shipped file (see `Files::AssetPath`), or any file by its absolute path.
    static DataNode Load(const std::filesystem::path& path);
    static DataNode Parse(std::string_view text, std::string fileName);

    /// A missing field gives a node that does not exist.
    DataNode operator[](std::string_view field) const;
    DataNode operator[](size_t index) const;
    DataNode operator[](int index) const { return (*this)[static_cast<size_t>(index)]; }
    bool Exists() const { return value_ != nullptr; }
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The elements of a list, or the fields of an object in order; none when the node does not exist.
    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string, DataNode>> Fields() const;
    /// Fails on a field that is not listed, which catches misspelt optional ones.
    void AllowOnly(const std::vector<std::string_view>& fields) const;

    /// `T` is bool, int, float, double, std::string, Vec2 `[x, y]`, Vec3 `[x, y]` or `[x, y, z]`, Color "#rrggbb[aa]",
    /// Curve `[[time, value], ...]` (smooth), a named enumeration by member name, or a std::vector of these.
    template <class T>
    T As() const
    {
        T value{};
        Read(value);
        return value;
    }
    template <class T>
    T Or(T fallback) const
    {
        return Exists() ? As<T>() : fallback;
    }
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
    /// A number that must lie in [min, max].
    float Within(float min, float max) const;
    float Within(float min, float max, float fallback) const { return Exists() ? Within(min, max) : fallback; }

    /// Throws "file: field: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
    const std::string& FileName() const;
    /// The underlying value, which must exist.
    const JsonValue& Raw() const;

private:
    struct Document;

    DataNode Descend(const JsonValue* value, std::string path) const;
    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Color& value) const;
    void Read(Curve& value) const;
    int ReadEnum(const EnumTable& table) const;
    template <NamedEnum E>
    void Read(E& value) const
    {
        value = static_cast<E>(ReadEnum(EnumTable::Of<E>()));
    }
    template <class T>
    void Read(std::vector<T>& values) const
    {
        if (!Exists())
            Fail("is missing");
        for (const DataNode& item : Items())
            values.push_back(item.As<T>());
    }

    std::shared_ptr<const Document> document_;
    const JsonValue* value_ = nullptr;
    std::string path_;
};

} // namespace platform

/*
 * Reads JSON assets through small nodes, each holding the shared document, a pointer to its value
 * and the path that led there. Load reads a file and Parse builds the root; the index operators
 * walk down, and the Read overloads check and convert. A missing field is no error until its value
 * is required, so optional parts can be walked freely. Problems with a node end in Fail, which
 * throws an AssetError naming the file and the path.
 */
#include "platform/storage/DataNode.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {

// Shared by all nodes of one file. They point straight into root, so it must not change once Parse
// has returned.
struct DataNode::Document {
    std::string fileName;
    JsonValue root;
};

namespace {

// Tells a missing value from one of the wrong kind. Fail throws, so code after this call can rely
// on the condition.
void Expect(const DataNode& node, bool isRightKind, std::string_view kind)
{
    if (!isRightKind)
        node.Fail(node.Exists() ? fmt::format("must be {}", kind) : "is missing");
}

} // namespace

DataNode DataNode::Load(const std::filesystem::path& path)
{
    // The file is opened under its asset path, but errors name the path as the caller gave it.
    const auto text = Files::Read(Files::AssetPath(path));
    if (!text)
        throw AssetError(fmt::format("{}: cannot be read", path.string()));
    return Parse(*text, path.string());
}

DataNode DataNode::Parse(std::string_view text, std::string fileName)
{
    const auto document = std::make_shared<Document>();
    // Set before parsing, because the error below needs it.
    document->fileName = std::move(fileName);
    try {
        document->root = JsonValue::parse(text);
    } catch (const JsonValue::exception& error) {
        throw AssetError(fmt::format("{}: {}", document->fileName, error.what()));
    }
    DataNode root;
    root.document_ = document;
    // Taken from the document on the heap, so it stays valid however the nodes are copied, as long
    // as one of them holds the document.
    root.value_ = &document->root;
    return root;
}

DataNode DataNode::Descend(const JsonValue* value, std::string path) const
{
    DataNode node;
    node.document_ = document_;
    // A JSON null counts as missing. The path is kept all the same, so that a later error can say
    // what was missing.
    node.value_ = value && !value->is_null() ? value : nullptr;
    node.path_ = std::move(path);
    return node;
}

DataNode DataNode::operator[](std::string_view field) const
{
    // A missing node may be indexed further and gives another missing node; only a present value
    // of the wrong kind fails here.
    Expect(*this, !Exists() || IsObject(), "an object");
    const JsonValue* value = value_ && value_->contains(field) ? &*value_->find(field) : nullptr;
    // Below the root "size" stays "size"; a field "x" in it becomes "size.x".
    return Descend(value, path_.empty() ? std::string(field) : fmt::format("{}.{}", path_, field));
}

DataNode DataNode::operator[](size_t index) const
{
    Expect(*this, !Exists() || IsArray(), "a list");
    // An index past the end gives a missing node, not an error, which the Vec3 reader relies on.
    return Descend(value_ && index < value_->size() ? &(*value_)[index] : nullptr, fmt::format("{}[{}]", path_, index));
}

bool DataNode::IsNumber() const
{
    return value_ && value_->is_number();
}

bool DataNode::IsString() const
{
    return value_ && value_->is_string();
}

bool DataNode::IsArray() const
{
    return value_ && value_->is_array();
}

bool DataNode::IsObject() const
{
    return value_ && value_->is_object();
}

// A missing list reads as empty. Null elements keep their place as missing nodes.
std::vector<DataNode> DataNode::Items() const
{
    Expect(*this, !Exists() || IsArray(), "a list");
    std::vector<DataNode> items;
    for (size_t i = 0; value_ && i < value_->size(); ++i)
        items.push_back((*this)[i]);
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const
{
    Expect(*this, !Exists() || IsObject(), "an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    if (value_)
        for (const auto& field : value_->items())
            fields.emplace_back(field.key(), (*this)[field.key()]);
    return fields;
}

// Catches misspelt names: with "min" and "max" allowed, a field "mix" fails under its own path.
// Its value does not matter, so an unknown field set to null fails too.
void DataNode::AllowOnly(const std::vector<std::string_view>& fields) const
{
    for (const auto& [name, node] : Fields())
        if (std::ranges::find(fields, name) == fields.end())
            node.Fail(fmt::format("is not a known field (known: {})", fmt::join(fields, ", ")));
}

// Both limits are allowed values.
float DataNode::Within(float min, float max) const
{
    const float value = As<float>();
    if (value < min || value > max)
        Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

void DataNode::Fail(std::string_view problem) const
{
    // Gives, for example, "a.json: items[2].x: is missing". The root has no path, so its part and
    // the colon are left out.
    throw AssetError(fmt::format("{}: {}{}{}", FileName(), path_, path_.empty() ? "" : ": ", problem));
}

const std::string& DataNode::FileName() const
{
    // Static, because a reference to it is returned. It serves nodes without a document.
    static const std::string kNoFile = "(no file)";
    return document_ ? document_->fileName : kNoFile;
}

const JsonValue& DataNode::Raw() const
{
    Expect(*this, Exists(), "there");
    return *value_;
}

void DataNode::Read(bool& value) const
{
    Expect(*this, value_ && value_->is_boolean(), "true or false");
    value = value_->get<bool>();
}

void DataNode::Read(int& value) const
{
    // Comparing both readings rejects numbers that do not fit an int: 3000000000 would wrap to a
    // negative int and differ from the double. A value written as 2.0 is refused too, since JSON
    // stores it as a floating-point number.
    Expect(*this, value_ && value_->is_number_integer() && value_->get<int>() == value_->get<double>(),
           "a whole number");
    value = value_->get<int>();
}

void DataNode::Read(float& value) const
{
    value = static_cast<float>(As<double>());
}

void DataNode::Read(double& value) const
{
    Expect(*this, IsNumber(), "a number");
    value = value_->get<double>();
}

void DataNode::Read(std::string& value) const
{
    Expect(*this, IsString(), "a text");
    value = value_->get<std::string>();
}

void DataNode::Read(Vec2& value) const
{
    // The size is checked here because the Vec3 reader, which does the work, would also accept
    // three numbers.
    Expect(*this, IsArray() && value_->size() == 2, "[x, y]");
    value = Vec2(As<Vec3>());
}

void DataNode::Read(Vec3& value) const
{
    Expect(*this, IsArray() && (value_->size() == 2 || value_->size() == 3), "[x, y] or [x, y, z]");
    // For a pair, index 2 is a missing node, so z becomes 0.
    value = {(*this)[0].As<float>(), (*this)[1].As<float>(), (*this)[2].Or(0.0f)};
}

void DataNode::Read(Color& value) const
{
    // A value that is not a text and a text that is no colour both end up empty, and so share one
    // message.
    const auto color = IsString() ? Color::Parse(As<std::string>()) : std::nullopt;
    Expect(*this, color.has_value(), "a colour such as \"#ff8800\"");
    value = *color;
}

void DataNode::Read(Curve& value) const
{
    std::vector<Curve::Key> keys;
    for (const Vec2 point : As<std::vector<Vec2>>())
        keys.push_back({point.x, point.y});
    // Equal neighbouring times pass: 0, 1, 1 is accepted and 0, 2, 1 is not. The check comes
    // before the keys are moved into the curve.
    Expect(*this, std::ranges::is_sorted(keys, {}, &Curve::Key::time), "in rising time");
    value = Curve::Smooth(std::move(keys));
}

int DataNode::ReadEnum(const EnumTable& table) const
{
    if (const auto value = table.ValueOf(As<std::string>()))
        return *value;
    std::vector<std::string_view> names;
    for (const auto& member : table.Members())
        names.push_back(member.name);
    // Lists the permitted names in the message. It throws, so no value needs returning after it.
    Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
}

} // namespace platform

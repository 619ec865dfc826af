/*
 * Reads a model from data: a list of lines, each naming a shape and its measures, then words that
 * place, colour or copy it. ReadShapes gives every line to a ShapeReader, which takes the words
 * from left to right, so the order of the reads is the grammar. A `use` line leads back into
 * ReadShapes with the lines of a named part, one level deeper, and the result joins the model as a
 * single shape. Errors end in Fail, which must not return, as the code after it relies on the
 * check.
 */
#include "platform/model/ModelText.h"

#include "platform/model/Words.h"

namespace platform {
namespace {

/// Deeper than this, a part is taken to use itself.
constexpr int kDeepestPart = 16;
constexpr int kFineBoxSides = 16;

using Colors = decltype(ModelVocabulary::colors);

// Declared ahead because it and ShapeReader call each other.
Model ReadShapes(const DataNode& shapes, const ModelVocabulary& vocabulary, const Colors& colors, int depth);

/// Reads one line: a shape, then what is done to it. Arguments in braces are read from left to right.
class ShapeReader {
public:
    ShapeReader(const DataNode& line, const ModelVocabulary& vocabulary, const Colors& colors, int depth)
        : words_(line), vocabulary_(vocabulary), colors_(colors), depth_(depth)
    {}

    void AddTo(Model& model)
    {
        Shape& shape = ReadShape(model, words_.Word());
        // Each of the three readers returns false before taking any argument when the word is not
        // its own, so the next can try it. They apply in the order written on the line.
        while (!words_.AtEnd()) {
            const std::string word = words_.Word();
            if (!ReadPlacement(shape, word) && !ReadLook(shape, word) && !ReadCopies(shape, word))
                words_.Fail(fmt::format("has the unknown word '{}'", word));
        }
    }

private:
    Shape& ReadShape(Model& model, const std::string& kind)
    {
        if (kind == "box") {
            const Vec3 size = words_.Triple();
            // A number after the three sizes is the rounding; without one the edges stay sharp.
            return model.Box(size, words_.NumberOr(0)).Sides(vocabulary_.isFine ? kFineBoxSides : 0);
        }
        if (kind == "sphere")
            return model.Sphere(words_.Number());
        if (kind == "dome")
            return model.Dome(words_.Number());
        if (kind == "cylinder" || kind == "cone" || kind == "torus" || kind == "capsule")
            return ReadRoundShape(model, kind);
        if (kind == "tube")
            return ReadTube(model);
        if (kind == "lathe")
            return model.Lathe(ReadPairs(2));
        if (kind == "extrude")
            return ReadExtrusion(model);
        if (kind == "quad")
            return model.Quad(words_.Pair());
        if (kind == "use")
            return ReadPart(model);
        words_.Fail(fmt::format("has the unknown shape '{}'", kind));
    }

    Shape& ReadRoundShape(Model& model, const std::string& kind)
    {
        // All four kinds start with two numbers; a third is optional for all but the capsule.
        const Vec2 size = words_.Pair();
        if (kind == "cylinder")
            return model.Cylinder(size.x, size.y, words_.NumberOr(0));
        if (kind == "cone")
            return model.Cone(size.x, size.y, words_.NumberOr(0));
        if (kind == "torus")
            return model.Torus(size.x, size.y, words_.NumberOr(360));
        return model.Capsule(size.x, size.y);
    }

    Shape& ReadTube(Model& model)
    {
        // Values are read in statements of their own, since C++ does not fix the order in which
        // function arguments are evaluated and the words must be taken in sequence.
        const float radius = words_.Number();
        const float endRadius = words_.NumberOr(radius);
        Expect("through");
        std::vector<Vec3> points;
        // Two points are demanded; after them the list runs on until the next word is not a
        // number.
        while (points.size() < 2 || words_.HasNumber())
            points.push_back(words_.Triple());
        return model.Tube(std::move(points), radius, endRadius);
    }

    Shape& ReadExtrusion(Model& model)
    {
        const float depth = words_.Number();
        const float bevel = words_.NumberOr(0);
        Outline outline;
        if (words_.Take("star")) {
            const int tips = words_.Count();
            const Vec2 radii = words_.Pair();
            outline = StarOutline(tips, radii.x, radii.y);
        } else {
            Expect("through");
            outline = ReadPairs(3);
        }
        // Applies to either kind of outline, a star or a list of points.
        if (words_.Take("round"))
            outline = RoundedOutline(outline, words_.Number());
        return model.Extrude(std::move(outline), depth, bevel);
    }

    Shape& ReadPart(Model& model)
    {
        const std::string name = words_.Word();
        const auto part = vocabulary_.parts.find(name);
        if (part == vocabulary_.parts.end())
            words_.Fail(fmt::format("uses the unknown part '{}'", name));
        // The model's own lines have depth 0, so parts may nest 16 deep and the next `use` fails.
        // This ends the recursion of a part that contains itself.
        if (depth_ >= kDeepestPart)
            words_.Fail(fmt::format("uses the part '{}' inside itself", name));
        // A copy, so new colours hold for this use and the parts nested in it, but not for the
        // lines that follow.
        Colors colors = colors_;
        while (words_.Take("with")) {
            const std::string color = words_.Word();
            // ReadColor looks names up in the outer colours, not in the copy. Hence "with shirt
            // trousers with trousers shirt" swaps the two.
            colors[color] = ReadColor();
        }
        return model.Add(ReadShapes(part->second, vocabulary_, colors, depth_ + 1));
    }

    bool ReadPlacement(Shape& shape, const std::string& word)
    {
        if (word == "at") {
            shape.At(words_.Triple());
        } else if (word == "turn") {
            const Vec3 angles = words_.Triple();
            shape.Turn(angles.x, angles.y, angles.z);
        } else if (word == "along") {
            shape.Along(ReadAxis());
        } else if (word == "scale") {
            const float x = words_.Number();
            // One number scales evenly, so "scale 2" means 2, 2, 2; otherwise all three are
            // needed.
            const Vec2 yz = words_.HasNumber() ? words_.Pair() : Vec2(x);
            shape.Scale(x, yz.x, yz.y);
        } else if (word == "taper") {
            const Vec2 shares = words_.Pair();
            shape.Taper(shares.x, shares.y, words_.NumberOr(0));
        } else if (word == "cut") {
            const Vec3 direction = words_.Triple();
            shape.Cut(direction, words_.NumberOr(0));
        } else if (word == "bone") {
            ReadBone(shape);
        } else {
            return false;
        }
        return true;
    }

    bool ReadLook(Shape& shape, const std::string& word)
    {
        if (word == "paint") {
            const Color bottom = ReadColor();
            // A single colour serves as both ends; "to" adds a different second one.
            shape.Paint(bottom, words_.Take("to") ? ReadColor() : bottom);
        } else if (word == "stripes") {
            const Color color = ReadColor();
            const int bands = words_.Count();
            shape.Stripes(color, bands, ReadAxis(Axis::Y));
        } else if (word == "sides") {
            const int sides = words_.Count();
            // Fine models double the count, 8 becoming 16, but counts up to 4 stay, so a square
            // section remains square.
            shape.Sides(vocabulary_.isFine && sides > 4 ? 2 * sides : sides);
        } else if (word == "glossy") {
            shape.Glossy();
        } else if (word == "glowing") {
            shape.Glowing();
        } else if (word == "untinted") {
            shape.Untinted();
        } else if (word == "faceted") {
            shape.Faceted();
        } else {
            return false;
        }
        return true;
    }

    bool ReadCopies(Shape& shape, const std::string& word)
    {
        if (word == "repeat") {
            const int count = words_.Count();
            shape.Repeat(count, words_.Triple());
        } else if (word == "ring") {
            const int count = words_.Count();
            // The axis may be left out, so a number straight after the count already belongs to
            // the triple.
            const Axis axis = ReadAxis(Axis::Y);
            shape.Ring(count, axis, words_.HasNumber() ? words_.Triple() : Vec3(0));
        } else if (word == "mirror") {
            shape.Mirror(ReadAxis(Axis::X));
        } else {
            return false;
        }
        return true;
    }

    void ReadBone(Shape& shape)
    {
        const std::string name = words_.Word();
        std::string mirrored = name;
        // "RightArm" is paired with "LeftArm". A name without "Right", even one with "Left", is
        // paired with itself. Both names must be in the vocabulary, or the line fails.
        if (const size_t side = name.find("Right"); side != std::string::npos)
            mirrored.replace(side, 5, "Left");
        shape.Bone(BoneIndex(name), BoneIndex(mirrored));
    }

    int BoneIndex(const std::string& name) const
    {
        const auto bone = std::ranges::find(vocabulary_.bones, name);
        if (bone == vocabulary_.bones.end())
            words_.Fail(fmt::format("names the unknown bone '{}'", name));
        // The index is the position in `bones`, so reordering that list changes what the built
        // meshes refer to.
        return static_cast<int>(bone - vocabulary_.bones.begin());
    }

    /// "#rrggbb" or a name, either of which may be shaded: "shirt*0.8".
    Color ReadColor()
    {
        const std::string word = words_.Word();
        const size_t star = word.find('*');
        // "shirt*0.8" splits into "shirt" and "0.8"; without a star the whole word is the name.
        const std::string name = word.substr(0, star);
        const auto named = colors_.find(name);
        // A name in the vocabulary wins over the "#" notation.
        const auto color = named != colors_.end() ? named->second : Color::Parse(name);
        const auto shade = star == std::string::npos ? 1.0f : ParseNumber(word.substr(star + 1));
        if (!color || !shade)
            words_.Fail(fmt::format("has the unknown colour '{}'", word));
        return color->Shaded(*shade);
    }

    Axis ReadAxis(std::optional<Axis> fallback = {})
    {
        // A word that is not an axis is left unread, so when there is a fallback it can begin the
        // next instruction.
        for (const auto& [name, axis] : {std::pair{"x", Axis::X}, {"y", Axis::Y}, {"z", Axis::Z}})
            if (words_.Take(name))
                return axis;
        if (!fallback)
            words_.Fail("lacks an axis: x, y or z");
        return *fallback;
    }

    // `least` pairs are demanded, 2 for a lathe profile and 3 for an outline; more are read while
    // numbers follow.
    std::vector<Vec2> ReadPairs(size_t least)
    {
        std::vector<Vec2> pairs;
        while (pairs.size() < least || words_.HasNumber())
            pairs.push_back(words_.Pair());
        return pairs;
    }

    void Expect(std::string_view word)
    {
        if (!words_.Take(word))
            words_.Fail(fmt::format("lacks the word '{}'", word));
    }

    Words words_;
    // Held by reference, as is `colors_`; both must outlive the reader, which lasts for a single
    // line.
    const ModelVocabulary& vocabulary_;
    const Colors& colors_;
    int depth_;
};

Model ReadShapes(const DataNode& shapes, const ModelVocabulary& vocabulary, const Colors& colors, int depth)
{
    if (!shapes.IsArray())
        shapes.Fail("is not a list of shapes");
    Model model;
    for (const DataNode& line : shapes.Items())
        ShapeReader(line, vocabulary, colors, depth).AddTo(model);
    return model;
}

} // namespace

// A name that is already known gets the new colour, so later calls override earlier ones.
void ModelVocabulary::AddColors(const DataNode& object)
{
    for (const auto& [name, color] : object.Fields())
        colors[name] = color.As<Color>();
}

void ModelVocabulary::AddParts(const DataNode& object)
{
    // Keeps the part's lines as data and reads them anew at each `use`. That lets every use have
    // its own colours, and a mistake in a part shows only once the part is used.
    for (const auto& [name, shapes] : object.Fields())
        parts.insert_or_assign(name, shapes);
}

Model ReadModel(const DataNode& shapes, const ModelVocabulary& vocabulary)
{
    // Starts at depth 0 with the vocabulary's own colours; only a `use` line can replace them
    // further down.
    return ReadShapes(shapes, vocabulary, vocabulary.colors, 0);
}

} // namespace platform

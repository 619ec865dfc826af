// Draws an SVG picture as a square PNG of each size: icons SVG FOLDER NAME SIZE... writes FOLDER/NxN/apps/NAME.png,
// the layout of the desktop's icon themes.

#include "platform/render/Image.h"
#include "platform/storage/Files.h"

#include <charconv>

using namespace platform;

namespace {

/// Drawn this much larger and averaged down, which keeps thin lines at the smallest sizes.
constexpr int kOversampling = 4;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        fmt::print(stderr, "Usage: icons SVG FOLDER NAME SIZE...\n");
        return 2;
    }
    const std::optional<std::string> svg = Files::Read(argv[1]);
    if (!svg) {
        fmt::print(stderr, "{} cannot be read\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const std::string_view word = argv[i];
        int size = 0;
        if (std::from_chars(word.data(), word.data() + word.size(), size).ptr != word.data() + word.size() ||
            size <= 0) {
            fmt::print(stderr, "{} is no size\n", word);
            return 2;
        }
        const std::optional<Image> drawn = Image::Decode(*svg, Vec2(size * kOversampling));
        if (!drawn) {
            fmt::print(stderr, "{} is no picture\n", argv[1]);
            return 1;
        }
        try {
            drawn->Resized(size, size)
                .Save(std::filesystem::path(argv[2]) / fmt::format("{0}x{0}/apps", size) /
                      (std::string(argv[3]) + ".png"));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            return 1;
        }
    }
    return 0;
}

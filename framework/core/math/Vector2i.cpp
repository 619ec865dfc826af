/*
 * Converts grid cells to text and back and measures the distance between them.
 */
#include "framework/core/math/Vector2i.h"

#include "framework/core/text/StringExtension.h"

namespace framework::core {

Vector2i::Vector2i(std::string_view text)
{
    std::vector<std::string> pieces = StringExtension::Split(text, " ");
    // ToString puts two spaces between the numbers, so "3  4" splits with an empty piece in the
    // middle.
    std::erase(pieces, "");
    if (pieces.size() == 2)
        *this = {StringExtension::ParseInt(pieces[0]), StringExtension::ParseInt(pieces[1])};
}

int Vector2i::Distance(Vector2i first, Vector2i second)
{
    return std::abs(first.x - second.x) + std::abs(first.y - second.y);
}

std::string Vector2i::ToString() const
{
    return fmt::format("{}  {}", x, y);
}

} // namespace framework::core

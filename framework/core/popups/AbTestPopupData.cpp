#include "framework/core/popups/AbTestPopupData.h"

#include "framework/core/json/JsonMapping.h"

#include <fmt/format.h>

namespace framework::core {
namespace {

std::vector<int> ParseVersion(std::string_view text)
{
    std::vector<int> numbers;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        numbers.push_back(detail::ParseNumber<int>(text.substr(start, end - start)).value_or(-1));
        start = end + 1;
    }
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0)
        throw FormatError(fmt::format("'{}' is not a version.", text));
    return numbers;
}

} // namespace

AbTestPopupData::AbTestPopupData()
    : targetIosVersion_(ParseVersion(DefaultTargetIosVersion)),
      currentIosVersion_(ParseVersion(DefaultCurrentIosVersion))
{}

std::string AbTestPopupData::AttPopupTargetIosVersion() const
{
    return fmt::format("{}", fmt::join(targetIosVersion_, "."));
}

void AbTestPopupData::SetAttPopupTargetIosVersion(std::string_view version)
{
    targetIosVersion_ = ParseVersion(version);
}

} // namespace framework::core

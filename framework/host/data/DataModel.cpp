/*
 * Forwards a model's save and close to the source that loaded it, and turns identifiers into
 * relative file paths.
 */
#include "framework/host/data/DataModel.h"

#include <filesystem>

namespace framework::host {

bool DataModel::Save()
{
    // A model without a source has nowhere to go, so the answer is false.
    return dataSource_ && dataSource_->Save();
}

void DataModel::Close()
{
    if (dataSource_)
        dataSource_->Close(true);
}

std::string DataSourceUtilities::GetPathFromIdentifier(const std::string& identifier)
{
    const std::filesystem::path path = identifier + ".dat";
    // Compares whole path steps: `a/../b` is refused, while `a..b` becomes `a..b.dat`.
    const bool climbs = std::ranges::any_of(path, [](const auto& step) { return step == ".."; });
    // A null character is refused because file calls that take C strings would end the name there
    // and lose the suffix.
    if (path.is_absolute() || climbs || identifier.find('\0') != std::string::npos)
        throw ArgumentError(fmt::format("The identifier '{}' leads outside its storage scope.", identifier));
    return path;
}

void DataSourceUtilities::ThrowWrongModelType(std::type_index actual, std::type_index expected)
{
    throw InvalidCastError(fmt::format("The type if data '{0}' doesn't match expected type of data model '{1}'",
                                       FullTypeName(actual), FullTypeName(expected)));
}

} // namespace framework::host

/*
 * Keeps a host's sources by identifier and runs save, close and delete over all of them. The bulk
 * calls go through EnumerateSafety, which works on a snapshot and gathers exceptions to throw
 * together at the end. Add refuses null, so a null from GetDataSource can only mean an unknown
 * identifier, and the other lookups rely on that.
 */
#include "framework/host/data/DataSourceHub.h"

#include "framework/host/AggregateError.h"

namespace framework::host {

void IDataSourceHub::CopyTo(std::span<DataSourcePtr> array, std::size_t arrayIndex) const
{
    const std::vector<DataSourcePtr> sources = Sources();
    // The index is checked first because the unsigned subtraction would wrap. With 5 slots, index
    // 3 and 3 sources, 5 - 3 = 2 is less than 3 and throws; index 6 throws before subtracting.
    if (arrayIndex > array.size() || array.size() - arrayIndex < sources.size())
        throw ArgumentOutOfRangeError("arrayIndex");
    std::ranges::copy(sources, array.subspan(arrayIndex).begin());
}

IDataSource& IDataSourceHub::operator[](const std::string& identifier) const
{
    if (!Contains(identifier))
        throw KeyNotFoundError(identifier);
    return *GetDataSource(identifier);
}

std::vector<DataSourcePtr> DataSourceHub::Sources() const
{
    std::vector<DataSourcePtr> sources;
    for (const auto& [identifier, source] : dataSources_)
        sources.push_back(source);
    return sources;
}

void DataSourceHub::Add(DataSourcePtr source)
{
    if (!source)
        throw ArgumentNullError("source");
    // The pointer is copied into the map, not moved, because the error message still reads the
    // identifier from it.
    if (!dataSources_.emplace(source->Identifier(), source).second)
        throw ArgumentError(fmt::format("The hub already has a data source '{}'.", source->Identifier()));
}

DataSourcePtr DataSourceHub::GetDataSource(const std::string& identifier) const
{
    const DataSourcePtr* source = dataSources_.TryGet(identifier);
    return source ? *source : nullptr;
}

void DataSourceHub::SaveAll()
{
    // The bool from Save is dropped by the void action, so only a save that throws adds to the
    // errors.
    EnumerateSafety("SaveAll", &IDataSource::Save);
}

void DataSourceHub::CloseAll(bool save)
{
    EnumerateSafety("CloseAll", [save](IDataSource& source) { source.Close(save); });
}

void DataSourceHub::DeleteAll()
{
    EnumerateSafety("DeleteAll", &IDataSource::Delete);
}

void DataSourceHub::EnumerateSafety(const std::string& methodName,
                                    const std::function<void(IDataSource&)>& action) const
{
    ErrorList errors;
    // Sources returns a copy that shares ownership, so an action may remove its source from the
    // hub without upsetting the loop or destroying the object in use.
    for (const DataSourcePtr& source : Sources())
        CollectError(errors, [&] { action(*source); });
    if (!errors.empty())
        throw AggregateError(std::move(errors), "One or more exceptions occurred in method '" + methodName + "'.");
}

DataSourcePtr DataSourceHubExtensions::GetDataSource(const IDataSourceHub& hub, const std::string& identifier,
                                                     std::type_index modelType)
{
    DataSourcePtr source = hub.GetDataSource(identifier);
    // The types must match exactly: a source of a derived model does not pass for one of its base.
    if (source && source->DataModelType() != modelType)
        throw InvalidCastError(fmt::format("Unable to reinterpret a data source of type {0} as data source of type {1}",
                                           FullTypeName(source->DataModelType()), FullTypeName(modelType)));
    return source;
}

} // namespace framework::host

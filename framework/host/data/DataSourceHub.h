#pragma once

#include "framework/host/data/DataModel.h"
#include "platform/core/OrderedMap.h"

namespace framework::host {

/// The data sources of a host by identifier, in the order of addition.
class IDataSourceHub {
public:
    virtual ~IDataSourceHub() = default;

    virtual int Count() const = 0;
    virtual std::vector<DataSourcePtr> Sources() const = 0;
    /// A taken identifier is an `ArgumentError`.
    virtual void Add(DataSourcePtr source) = 0;
    virtual void Clear() = 0;
    /// The forms that take a source mean that very object.
    virtual bool Contains(const IDataSource& source) const = 0;
    virtual bool Contains(const std::string& identifier) const = 0;
    virtual bool Remove(const IDataSource& source) = 0;
    virtual bool Remove(const std::string& identifier) = 0;
    /// Null for an unknown identifier.
    virtual DataSourcePtr GetDataSource(const std::string& identifier) const = 0;

    /// These reach every source and remove none, then raise all errors as one `AggregateError`.
    virtual void SaveAll() = 0;
    virtual void CloseAll(bool save) = 0;
    virtual void DeleteAll() = 0;

    bool IsReadOnly() const { return false; }
    void CopyTo(std::span<DataSourcePtr> array, std::size_t arrayIndex) const;
    /// An unknown identifier is a `KeyNotFoundError`.
    IDataSource& operator[](const std::string& identifier) const;
};

class DataSourceHub final : public IDataSourceHub {
public:
    int Count() const override { return static_cast<int>(dataSources_.size()); }
    std::vector<DataSourcePtr> Sources() const override;
    void Add(DataSourcePtr source) override;
    void Clear() override { dataSources_.clear(); }
    bool Contains(const IDataSource& source) const override
    {
        return GetDataSource(source.Identifier()).get() == &source;
    }
    bool Contains(const std::string& identifier) const override { return dataSources_.contains(identifier); }
    bool Remove(const IDataSource& source) override { return Contains(source) && Remove(source.Identifier()); }
    bool Remove(const std::string& identifier) override { return dataSources_.erase(identifier) > 0; }
    DataSourcePtr GetDataSource(const std::string& identifier) const override;
    void SaveAll() override;
    void CloseAll(bool save) override;
    void DeleteAll() override;

private:
    void EnumerateSafety(const std::string& methodName, const std::function<void(IDataSource&)>& action) const;

    OrderedMap<std::string, DataSourcePtr> dataSources_;
};

namespace DataSourceHubExtensions {

/// Null for an unknown identifier; a source of another model type is an `InvalidCastError`.
DataSourcePtr GetDataSource(const IDataSourceHub& hub, const std::string& identifier, std::type_index modelType);

template <class T>
DataSourcePtr GetDataSource(const IDataSourceHub& hub,
                            const std::string& identifier = DataSourceUtilities::GetIdentifierFromType<T>())
{
    return GetDataSource(hub, identifier, typeid(T));
}

} // namespace DataSourceHubExtensions

} // namespace framework::host

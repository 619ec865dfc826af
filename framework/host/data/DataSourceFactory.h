#pragma once

#include "framework/host/data/DataModel.h"
#include "framework/host/storage/StorageScope.h"

namespace framework::host {

/// Makes an application's usual data sources. An empty identifier stands for the name of the model's type.
class IDataSourceFactory {
public:
    virtual ~IDataSourceFactory() = default;

    virtual DataSourcePtr CreateDefaultDataSource(const ModelType& type, const std::string& identifier) = 0;
    virtual DataSourcePtr CreateDefaultKeyValueDataSource(const ModelType& type, const std::string& identifier,
                                                          const std::string& key) = 0;
    virtual DataSourcePtr CreateDefaultFileSystemDataSource(const ModelType& type, const std::string& identifier,
                                                            const std::string& path, StorageScope scope) = 0;
};

/// Files are BSON with a previous copy, by default `Roaming/<identifier>.dat`; keys are JSON in the preferences.
class DataSourceFactory : public IDataSourceFactory {
public:
    /// For deriving factories; this one never falls back.
    bool AllowFallbackToPlayerPrefs = false;

    DataSourcePtr CreateDefaultDataSource(const ModelType& type, const std::string& identifier) override;
    DataSourcePtr CreateDefaultKeyValueDataSource(const ModelType& type, const std::string& identifier,
                                                  const std::string& key) override;
    DataSourcePtr CreateDefaultFileSystemDataSource(const ModelType& type, const std::string& identifier,
                                                    const std::string& path, StorageScope scope) override;
};

/// Sources of a T under its default identifier.
namespace DataSourceFactoryExtensions {

template <class T>
DataSourcePtr CreateDefaultDataSource(IDataSourceFactory& factory)
{
    return factory.CreateDefaultDataSource(ModelType::Of<T>(), "");
}

template <class T>
DataSourcePtr CreateDefaultKeyValueDataSource(IDataSourceFactory& factory, const std::string& key)
{
    return factory.CreateDefaultKeyValueDataSource(ModelType::Of<T>(), "", key);
}

template <class T>
DataSourcePtr CreateDefaultFileSystemDataSource(IDataSourceFactory& factory, const std::string& path,
                                                StorageScope scope)
{
    return factory.CreateDefaultFileSystemDataSource(ModelType::Of<T>(), "", path, scope);
}

} // namespace DataSourceFactoryExtensions

} // namespace framework::host

/*
 * Builds ready-to-use sources by pairing a storage with a serializer: files with BSON, preference
 * keys with JSON. The general default is a file source whose path comes from the identifier.
 * Nothing is read or registered here; LoadShared, for one, adds the result to the hub and then
 * loads it.
 */
#include "framework/host/data/DataSourceFactory.h"

#include "framework/host/data/FileSystemDataSource.h"
#include "framework/host/data/KeyValueDataSource.h"
#include "framework/host/serialization/JsonSerializers.h"

namespace framework::host {

DataSourcePtr DataSourceFactory::CreateDefaultDataSource(const ModelType& type, const std::string& identifier)
{
    // Resolved here and not left to the DataSource constructor, because the path is derived from
    // the name as well and an empty identifier would give no usable one.
    const std::string name = type.IdentifierOr(identifier);
    return CreateDefaultFileSystemDataSource(type, name, DataSourceUtilities::GetPathFromIdentifier(name),
                                             StorageScope::Roaming);
}

DataSourcePtr DataSourceFactory::CreateDefaultKeyValueDataSource(const ModelType& type, const std::string& identifier,
                                                                 const std::string& key)
{
    // An empty identifier may pass through, since the DataSource constructor replaces it with the
    // type's name.
    return std::make_shared<KeyValueDataSource>(type, identifier, key, std::make_shared<PlayerPrefsStorage>(),
                                                std::make_shared<JsonTextSerializer>());
}

DataSourcePtr DataSourceFactory::CreateDefaultFileSystemDataSource(const ModelType& type, const std::string& identifier,
                                                                   const std::string& path, StorageScope scope)
{
    return std::make_shared<FileSystemDataSource>(type, identifier, path, std::make_shared<CommonFileSystemStorage>(),
                                                  std::make_shared<BsonSerializer>(), scope,
                                                  DataSourceBackupMode::KeepPreviousCopy);
}

} // namespace framework::host

#pragma once

#include "framework/host/data/DataSource.h"
#include "framework/host/storage/FileSystemStorage.h"

namespace framework::host {

NAMED_ENUM(DataSourceFileKind, Actual = 0, Backup = 1, Temp = 2);
NAMED_ENUM(DataSourceBackupMode, Disabled = 0, KeepPreviousCopy = 1);

/// A model in a file. With `KeepPreviousCopy` a save writes X_tmp.dat, moves X.dat to X_bak.dat and the new file into
/// its place, and a load falls back to X_bak.dat. A failure of those moves is raised, not logged.
class FileSystemDataSource final : public DataSource {
public:
    /// `path` is relative to the root of `scope`, unless it is absolute or the scope is `Undefined`.
    FileSystemDataSource(const ModelType& type, const std::string& identifier, std::string path,
                         std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<const ISerializer> serializer,
                         StorageScope scope, DataSourceBackupMode backupMode);
    FileSystemDataSource(const ModelType& type, std::string path, std::shared_ptr<IFileSystemStorage> storage,
                         std::shared_ptr<const ISerializer> serializer, StorageScope scope,
                         DataSourceBackupMode backupMode)
        : FileSystemDataSource(type, "", std::move(path), std::move(storage), std::move(serializer), scope, backupMode)
    {}

    const std::string& Path() const { return path_; }
    StorageScope Scope() const { return scope_; }
    DataSourceBackupMode BackupMode() const { return backupMode_; }
    const ISerializer& Serializer() const { return *serializer_; }
    IFileSystemStorage& Storage() const { return *storage_; }

    /// Without backups every kind is the actual file.
    std::string GetAbsolutePath(DataSourceFileKind kind);
    bool Exists(DataSourceFileKind kind) { return storage_->FileExists(GetAbsolutePath(kind)); }
    bool IsExists() override;
    void Delete() override;
    void Delete(DataSourceFileKind kind);

    /// Reads one of the files without touching the source; null when it is missing or unreadable.
    template <class T>
    std::shared_ptr<T> Peek(DataSourceFileKind kind)
    {
        return std::dynamic_pointer_cast<T>(Detached(LoadFile(GetAbsolutePath(kind))));
    }

private:
    std::any LoadDataModel() override;
    bool SaveDataModel(const ObjectView& dataModel) override;

    bool KeepsPreviousCopy() const;
    std::any LoadFile(const std::string& path);
    bool SaveFile(const std::string& path, const ObjectView& data);
    void WriteFile(const std::string& path, std::string_view bytes);

    std::string path_;
    StorageScope scope_;
    DataSourceBackupMode backupMode_;
    std::shared_ptr<const ISerializer> serializer_;
    std::shared_ptr<IFileSystemStorage> storage_;
    std::string absolutePath_;
    /// The backup is the only good copy, so the next save must not move the actual file over it.
    bool isLoadedFromBackup_ = false;
};

} // namespace framework::host

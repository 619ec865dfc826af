/*
 * Stores a model in a file and, in KeepPreviousCopy mode, rotates three files so that a good copy
 * outlives a failed write. SaveDataModel writes the temporary file before it touches the others,
 * and LoadDataModel turns to the backup when the actual file yields nothing. The two share
 * isLoadedFromBackup_, which tells a save whether the actual file is worth keeping. LoadFile and
 * SaveFile log their failures and return an empty value or false, which those two act on.
 */
#include "framework/host/data/FileSystemDataSource.h"

#include "framework/host/utilities/Text.h"

#include <filesystem>

namespace framework::host {

namespace fs = std::filesystem;
using enum DataSourceFileKind;

// The scope is worked out from path_, as the parameter has been moved from by then, so path_ must
// stay declared before scope_. An absolute path overrides the given scope with Undefined.
FileSystemDataSource::FileSystemDataSource(const ModelType& type, const std::string& identifier, std::string path,
                                           std::shared_ptr<IFileSystemStorage> storage,
                                           std::shared_ptr<const ISerializer> serializer, StorageScope scope,
                                           DataSourceBackupMode backupMode)
    : DataSource(type, identifier), path_(std::move(path)),
      scope_(fs::path(path_).is_absolute() ? StorageScope::Undefined : scope), backupMode_(backupMode),
      serializer_(std::move(serializer)), storage_(std::move(storage))
{
    if (IsBlank(path_))
        throw ArgumentNullError("path");
    if (!storage_)
        throw ArgumentNullError("storage");
    if (!serializer_)
        throw ArgumentNullError("serializer");
    if (scope_ == StorageScope::Undefined)
        absolutePath_ = path_;
}

std::string FileSystemDataSource::GetAbsolutePath(DataSourceFileKind kind)
{
    // The storage is asked for its root on first need and the result is kept. With scope Undefined
    // the constructor has already filled the path in.
    if (absolutePath_.empty())
        absolutePath_ = fs::path(storage_->GetRootPath(scope_)) / path_;
    if (backupMode_ == DataSourceBackupMode::Disabled || kind == Actual)
        return absolutePath_;
    if (kind != Temp && kind != Backup)
        throw NotSupportedError(fmt::format("File kind '{0}' is not supported.", kind));

    // The suffix goes between stem and extension: saves/X.dat becomes saves/X_tmp.dat or
    // saves/X_bak.dat, and a name with no extension simply ends in the suffix.
    const fs::path actual = absolutePath_;
    const fs::path withoutExtension = actual.parent_path() / actual.stem();
    return fmt::format("{0}_{1}{2}", withoutExtension.string(), kind == Temp ? "tmp" : "bak",
                       actual.extension().string());
}

bool FileSystemDataSource::IsExists()
{
    // A lone backup counts as existing, because a load would find the model there.
    return KeepsPreviousCopy() ? Exists(Actual) || Exists(Backup) : Exists(Actual);
}

void FileSystemDataSource::Delete()
{
    // Asked before anything is deleted, so an unsupported mode throws with the files still in
    // place.
    const bool keepsPreviousCopy = KeepsPreviousCopy();
    if (keepsPreviousCopy)
        Delete(Temp);
    Delete(Actual);
    if (keepsPreviousCopy)
        Delete(Backup);
}

void FileSystemDataSource::Delete(DataSourceFileKind kind)
{
    // Before the first save there is no folder, which the storage would report as an error.
    if (Exists(kind))
        storage_->DeleteFile(GetAbsolutePath(kind));
}

std::any FileSystemDataSource::LoadDataModel()
{
    const bool keepsPreviousCopy = KeepsPreviousCopy();
    // Cleared first, so that a reload does not keep the answer of an earlier load.
    isLoadedFromBackup_ = false;
    std::any data = LoadFile(GetAbsolutePath(Actual));
    // A missing, damaged or unsupported file all come back empty, and any of them leads to the
    // backup.
    if (!data.has_value() && keepsPreviousCopy) {
        data = LoadFile(GetAbsolutePath(Backup));
        isLoadedFromBackup_ = data.has_value();
    }
    return data;
}

bool FileSystemDataSource::SaveDataModel(const ObjectView& dataModel)
{
    if (!KeepsPreviousCopy())
        return SaveFile(GetAbsolutePath(Actual), dataModel);
    // If this write fails, the actual file and the backup have not been touched.
    if (!SaveFile(GetAbsolutePath(Temp), dataModel))
        return false;

    // After a load from the backup, the actual file is missing or unreadable. It is deleted and
    // not rotated, since moving it would replace the good X_bak.dat with a bad one.
    if (isLoadedFromBackup_) {
        Delete(Actual);
    } else if (Exists(Actual)) {
        // Clears the name that the actual file is about to take. On a first save there is no
        // actual file and both steps are skipped.
        Delete(Backup);
        storage_->MoveFile(GetAbsolutePath(Actual), GetAbsolutePath(Backup));
    }
    storage_->MoveFile(GetAbsolutePath(Temp), GetAbsolutePath(Actual));
    // Reset only after the last move: if that throws, a repeated save still spares the backup.
    // From the next save on, rotation is normal again.
    isLoadedFromBackup_ = false;
    return true;
}

bool FileSystemDataSource::KeepsPreviousCopy() const
{
    if (!IsEnumMember(backupMode_))
        throw NotSupportedError(fmt::format("Backup mode '{0}' is not supported.", backupMode_));
    return backupMode_ == DataSourceBackupMode::KeepPreviousCopy;
}

std::any FileSystemDataSource::LoadFile(const std::string& path)
{
    if (!storage_->FileExists(path))
        return {};
    try {
        const std::unique_ptr<Stream> file = storage_->OpenFile(path);
        std::any data;
        // The string form runs only if the serializer has no stream form, in which case nothing
        // has been read from the file yet.
        if (!TryDeserializeAsStream(*serializer_, *file, data, Type()) &&
            !TryDeserializeAsString(*serializer_, *file, data, Type()))
            LogUnsupported(*serializer_);
        file->Dispose();
        return data;
    } catch (const std::system_error&) {
        LogFailure("Failed to load file '" + path + "'. See below for details.");
    } catch (...) {
        LogFailure("Failed to deserialize object from file '" + path + "'. See below for details.");
    }
    return {};
}

bool FileSystemDataSource::SaveFile(const std::string& path, const ObjectView& data)
{
    try {
        // Into memory first: creating the file truncates it, and it may be the only copy.
        MemoryStream serialized;
        if (!TrySerializeAsStream(*serializer_, serialized, data) &&
            !TrySerializeAsString(*serializer_, serialized, data)) {
            LogUnsupported(*serializer_);
            return false;
        }
        WriteFile(path, serialized.Bytes());
        return true;
    } catch (const std::system_error&) {
        LogFailure("Failed to save file '" + path + "'. See below for details.");
    } catch (...) {
        LogFailure("Failed to serialize object to file '" + path + "'. See below for details.");
    }
    return false;
}

void FileSystemDataSource::WriteFile(const std::string& path, std::string_view bytes)
{
    auto* folders = dynamic_cast<IHierarchicalFileSystemStorage*>(storage_.get());
    const std::string folder = fs::path(path).parent_path();
    // A bare file name has an empty parent, and a storage without folders fails the cast; both go
    // straight to creating the file.
    if (folders && !folder.empty() && !folders->DirectoryExists(folder))
        folders->CreateDirectory(folder);

    const std::unique_ptr<Stream> file = storage_->CreateFile(path);
    file->Write(BytesOf(bytes));
    // Closed explicitly so that an error raised here still reaches the handlers in SaveFile.
    file->Dispose();
}

} // namespace framework::host

#pragma once

#include "framework/host/storage/StorageScope.h"
#include "framework/host/streams/Stream.h"

namespace framework::host {

/// Files by path. A failure of the device is a `std::system_error`.
class IFileSystemStorage {
public:
    virtual ~IFileSystemStorage() = default;

    virtual std::string GetRootPath(StorageScope scope) = 0;
    /// False for a folder.
    virtual bool FileExists(const std::string& path) = 0;
    /// Truncates an existing file. The folder must exist.
    virtual std::unique_ptr<Stream> CreateFile(const std::string& path) = 0;
    virtual std::unique_ptr<Stream> OpenFile(const std::string& path) = 0;
    /// A missing file is no error, but a missing folder is.
    virtual void DeleteFile(const std::string& path) = 0;
    /// Both fail when the destination exists.
    virtual void CopyFile(const std::string& source, const std::string& destination) = 0;
    virtual void MoveFile(const std::string& source, const std::string& destination) = 0;
};

/// A file storage that has folders. Creating makes every missing level, and deleting takes the contents along.
class IHierarchicalFileSystemStorage {
public:
    virtual ~IHierarchicalFileSystemStorage() = default;

    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual void DeleteDirectory(const std::string& path) = 0;
};

/// The real file system, with the scope roots of the active host.
class CommonFileSystemStorage : public IFileSystemStorage, public IHierarchicalFileSystemStorage {
public:
    std::string GetRootPath(StorageScope scope) override;
    bool FileExists(const std::string& path) override;
    std::unique_ptr<Stream> CreateFile(const std::string& path) override;
    std::unique_ptr<Stream> OpenFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void CopyFile(const std::string& source, const std::string& destination) override;
    void MoveFile(const std::string& source, const std::string& destination) override;

    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
};

} // namespace framework::host

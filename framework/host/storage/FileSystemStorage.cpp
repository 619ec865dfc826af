/*
 * Carries out file and folder operations through `std::filesystem` and `FileStream`, and asks the
 * active host's storage service for the scope roots. The two existence tests answer false when the
 * system reports an error, while the operations that change something throw. Extra checks stand
 * where the library would silently do more, or less, than the interface allows.
 */
#include "framework/host/storage/FileSystemStorage.h"

#include "framework/host/app/AppHost.h"
#include "framework/host/storage/StorageService.h"
#include "framework/host/streams/FileStream.h"

#include <filesystem>

namespace framework::host {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::errc error, const std::string& path)
{
    throw std::system_error(std::make_error_code(error), path);
}

} // namespace

std::string CommonFileSystemStorage::GetRootPath(StorageScope scope)
{
    return AppHost::RequiredInstance().StorageService().GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::unique_ptr<Stream> CommonFileSystemStorage::CreateFile(const std::string& path)
{
    return std::make_unique<FileStream>(path, FileMode::Create);
}

std::unique_ptr<Stream> CommonFileSystemStorage::OpenFile(const std::string& path)
{
    return std::make_unique<FileStream>(path, FileMode::Open);
}

void CommonFileSystemStorage::DeleteFile(const std::string& path)
{
    // `fs::remove` would also delete an empty folder, so folders are refused first.
    if (DirectoryExists(path))
        Fail(std::errc::is_a_directory, path);
    // `fs::remove` returns false when nothing was there, and then the parent folder decides. A
    // bare name such as "a.txt" has no parent until `fs::absolute` adds the working directory.
    if (!fs::remove(path) && !DirectoryExists(fs::absolute(path).parent_path()))
        Fail(std::errc::no_such_file_or_directory, path);
}

void CommonFileSystemStorage::CopyFile(const std::string& source, const std::string& destination)
{
    fs::copy_file(source, destination);
}

// The destination test does not follow links, so even a link whose target is gone counts as
// existing.
void CommonFileSystemStorage::MoveFile(const std::string& source, const std::string& destination)
{
    // Renaming would replace it without a word.
    if (fs::exists(fs::symlink_status(destination)))
        Fail(std::errc::file_exists, destination);
    try {
        fs::rename(source, destination);
    } catch (const fs::filesystem_error& error) {
        // A rename cannot cross file systems, so only that error leads to a copy. The source is
        // removed last, because a failed copy throws and must leave it in place.
        if (error.code() != std::errc::cross_device_link)
            throw;
        fs::copy_file(source, destination);
        fs::remove(source);
    }
}

bool CommonFileSystemStorage::DirectoryExists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void CommonFileSystemStorage::CreateDirectory(const std::string& path)
{
    fs::create_directories(path);
}

void CommonFileSystemStorage::DeleteDirectory(const std::string& path)
{
    // `fs::remove_all` takes a missing path as success and would delete a plain file too, so this
    // check refuses both.
    if (!DirectoryExists(path))
        Fail(std::errc::no_such_file_or_directory, path);
    fs::remove_all(path);
}

} // namespace framework::host

/*
 * Works on the entries of one folder through a descriptor that the constructor opens and the
 * destructor closes, so names are looked up in that folder even after it has moved.
 * `WriteAtomically` fills a temporary file with `WriteNew`, lets `KeepCopy` save the old one if
 * asked, and ends with `Replace`. Those two steps around the copy throw, while `KeepCopy`,
 * `Rename` and `Remove` return their error codes.
 */
#include "platform/storage/HeldFolder.h"

#include "platform/storage/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::system_error Failure(int error, const fs::path& file)
{
    return std::system_error(error, std::generic_category(), file.string());
}

/// Where a standard stream was closed, the next file opened takes its number: this moves it above them, so that
/// nothing written to that stream can reach the file.
int AboveStandardStreams(int descriptor)
{
    if (descriptor < 0 || descriptor > STDERR_FILENO)
        return descriptor;
    // With standard output closed, `open` may return 1; this duplicates it to the first free
    // number from 3 up, and 1 is closed again. `errno` is put back afterwards so that callers see
    // why the duplication failed.
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return moved;
}

} // namespace

HeldFolder::HeldFolder(fs::path path, bool make) : path_(std::move(path))
{
    if (make) {
        std::error_code error;
        // A failure here is left to the `open` below, which reports whether the folder can be
        // used.
        fs::create_directories(path_, error);
    }
    descriptor_ = AboveStandardStreams(::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor_ < 0)
        throw Failure(errno, path_);
}

HeldFolder::~HeldFolder()
{
    ::close(descriptor_);
}

bool HeldFolder::IsAtItsPath() const
{
    struct stat here {};
    struct stat there {};
    // An inode number is unique only within its device, so both must match. `stat` follows links,
    // so a path that has become a link to this same folder still counts.
    return ::fstat(descriptor_, &here) == 0 && ::stat(path_.c_str(), &there) == 0 && here.st_dev == there.st_dev &&
           here.st_ino == there.st_ino;
}

fs::file_type HeldFolder::TypeOf(const std::string& name, bool followLink) const
{
    struct stat entry {};
    // A link to a missing target is `not_found` when followed and `symlink` when not.
    if (::fstatat(descriptor_, name.c_str(), &entry, followLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? fs::file_type::not_found : fs::file_type::unknown;
    switch (entry.st_mode & S_IFMT) {
    case S_IFREG:
        return fs::file_type::regular;
    case S_IFDIR:
        return fs::file_type::directory;
    case S_IFLNK:
        return fs::file_type::symlink;
    case S_IFIFO:
        return fs::file_type::fifo;
    case S_IFSOCK:
        return fs::file_type::socket;
    case S_IFBLK:
        return fs::file_type::block;
    case S_IFCHR:
        return fs::file_type::character;
    default:
        return fs::file_type::unknown;
    }
}

int HeldFolder::Open(const std::string& name, int flags, mode_t mode) const
{
    return AboveStandardStreams(::openat(descriptor_, name.c_str(), flags | O_CLOEXEC, mode));
}

std::optional<std::string> HeldFolder::Read(const std::string& name, std::size_t largest) const
{
    return Files::ReadOpened(Open(name, O_RDONLY | O_NONBLOCK), largest);
}

void HeldFolder::WriteNew(const std::string& temporary, std::string_view bytes) const
{
    // Whatever stands there is left from an earlier write; a link there must not lead the write elsewhere.
    ::unlinkat(descriptor_, temporary.c_str(), 0);
    // `O_EXCL` makes this fail if something takes the name again after the removal, so the bytes
    // go only into a file made here.
    const int file = Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (file < 0)
        throw Failure(errno, path_ / temporary);
    int error = 0;
    // `write` may take only part: if 4096 of 10000 bytes go out, the next round starts at 4096
    // with 5904 left. An interrupted call leaves `done` as it is and is tried again.
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        const ssize_t count = ::write(file, bytes.data() + done, bytes.size() - done);
        if (count >= 0)
            done += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(file) != 0)
        error = errno;
    // The file is closed even after a failure, but the first error is the one kept.
    if (::close(file) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlinkat(descriptor_, temporary.c_str(), 0);
        throw Failure(error, path_ / temporary);
    }
}

void HeldFolder::Replace(const std::string& temporary, const std::string& name) const
{
    if (::renameat(descriptor_, temporary.c_str(), descriptor_, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(descriptor_, temporary.c_str(), 0);
        throw Failure(error, path_ / name);
    }
}

std::error_code HeldFolder::KeepCopy(const std::string& name, const std::string& copy) const
{
    // A second name for the same file is made in a moment and costs no space; where the disk has no such names, a
    // copy serves.
    const std::string temporary = copy + ".tmp";
    try {
        ::unlinkat(descriptor_, temporary.c_str(), 0);
        // The link shares the old file's contents, and the later `Replace` points `name` at a new
        // file without touching them. This holds only as long as files are replaced and not
        // rewritten in place.
        if (::linkat(descriptor_, name.c_str(), descriptor_, temporary.c_str(), 0) != 0) {
            const std::optional<std::string> bytes = Read(name);
            if (!bytes)
                return {EIO, std::generic_category()};
            WriteNew(temporary, *bytes);
        }
        Replace(temporary, copy);
        return {};
    } catch (const std::system_error& error) {
        return error.code();
    }
}

std::error_code HeldFolder::WriteAtomically(const std::string& name, std::string_view bytes,
                                            const std::string& previous) const
{
    const std::string temporary = name + ".tmp";
    WriteNew(temporary, bytes);
    std::error_code previousError;
    if (!previous.empty() && TypeOf(name, false) == fs::file_type::regular)
        previousError = KeepCopy(name, previous);
    // Runs even when keeping the copy failed. Until this point `name` still has its old contents,
    // so an earlier exception leaves them as they were.
    Replace(temporary, name);
    ::fsync(descriptor_);
    return previousError;
}

std::error_code HeldFolder::Rename(const std::string& from, const std::string& to) const
{
    // An existing file at `to` is replaced without notice, so a caller that wants to keep it must
    // pick a free name.
    if (::renameat(descriptor_, from.c_str(), descriptor_, to.c_str()) != 0)
        return {errno, std::generic_category()};
    ::fsync(descriptor_);
    return {};
}

std::error_code HeldFolder::Remove(const std::string& name) const
{
    if (::unlinkat(descriptor_, name.c_str(), 0) != 0 && errno != ENOENT)
        return {errno, std::generic_category()};
    return {};
}

} // namespace platform

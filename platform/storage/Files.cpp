#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/storage/HeldFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::mutex folderMutex;
fs::path chosenDataFolder;
/// Never destroyed: the lock is held until the process has ended, and statics may save as they die.
std::shared_ptr<const HeldFolder>& lockedFolder = *new std::shared_ptr<const HeldFolder>;

fs::path UserFolder(const char* variable, const char* underHome)
{
    const char* base = std::getenv(variable);
    if (base && *base == '/')
        return fs::path(base) / "tunnelbreak";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "tunnelbreak";
}

/// The folder that holds `assets/` and `generated/`.
fs::path FindShareFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& folder : {program, program.parent_path() / "share/games/tunnelbreak", program.parent_path()})
        if (fs::is_directory(folder / "assets", error))
            return folder;
    return program;
}

} // namespace

fs::path Files::DataFolder()
{
    const std::lock_guard lock(folderMutex);
    return chosenDataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : chosenDataFolder;
}

void Files::SetDataFolder(fs::path folder)
{
    const std::lock_guard lock(folderMutex);
    chosenDataFolder = fs::absolute(folder);
}

Files::FolderLock Files::LockDataFolder()
{
    using Outcome = FolderLock::Outcome;
    const fs::path folder = DataFolder();
    std::shared_ptr<const HeldFolder> held;
    try {
        held = std::make_shared<const HeldFolder>(folder, true);
    } catch (const std::system_error& error) {
        const int cause = error.code().value();
        if (cause != ENOENT && cause != ENOTDIR)
            return {Outcome::Failed, fmt::format("{} cannot be opened ({})", folder.string(), std::strerror(cause))};
        // Where there is no folder, nothing can be written, and so nothing spoilt.
        FolderLock lock{Outcome::Unlocked,
                        fmt::format("{} cannot be written ({})", folder.string(), std::strerror(cause))};
        Log::Warning("{}; the game plays on without a lock and saves nothing there", lock.problem);
        return lock;
    }

    // The kernel lets go of the locks however the process ends, so a killed game never leaves its folder locked.
    // Locking the folder needs no write access and cannot be undone by anything put in it.
    const bool isFolderLocked = ::flock(held->Descriptor(), LOCK_EX | LOCK_NB) == 0;
    if (!isFolderLocked && errno == EWOULDBLOCK)
        return {Outcome::Busy, fmt::format("another game is using {}", folder.string())};

    // The lock file too, for earlier versions, which lock only that. Opening it must not wait, whatever stands in its
    // place, nor follow a link to make a file elsewhere; a lock file of another user's, or on a read-only disk, is
    // locked all the same.
    const fs::path file = folder / "lock";
    constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW;
    int descriptor = held->Open("lock", O_RDWR | O_CREAT | kFlags, 0644);
    const bool isWritable = descriptor >= 0;
    const int openError = errno;
    if (!isWritable)
        descriptor = held->Open("lock", O_RDONLY | kFlags);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        descriptor = -1;
        if (error == EWOULDBLOCK)
            return {Outcome::Busy, fmt::format("another game is using {}", folder.string())};
        if (!isFolderLocked)
            return {Outcome::Failed, fmt::format("{} cannot be locked ({})", file.string(), std::strerror(error))};
    }
    if (descriptor < 0 && !isFolderLocked) {
        if (openError != ENOENT && openError != ENOTDIR && openError != ELOOP)
            return {Outcome::Failed, fmt::format("{} cannot be opened ({})", file.string(), std::strerror(openError))};
        const bool canSave = ::faccessat(held->Descriptor(), ".", W_OK, AT_EACCESS) == 0;
        FolderLock lock{Outcome::Unlocked, fmt::format("{} cannot be locked, nor can {} ({})", folder.string(),
                                                       file.filename().string(), std::strerror(openError))};
        if (canSave)
            Log::Warning("{}; the game plays on without a lock, saving there as usual", lock.problem);
        else
            Log::Warning("{}; the game plays on without a lock and saves nothing there", lock.problem);
        return lock;
    }
    if (isWritable && descriptor >= 0 && ::ftruncate(descriptor, 0) == 0) {
        const std::string process = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(descriptor, process.data(), process.size());
    }
    // The descriptors stay open for as long as the process runs.
    const std::lock_guard lock(folderMutex);
    lockedFolder = std::move(held);
    return {Outcome::Held, {}};
}

std::shared_ptr<const HeldFolder> Files::LockedDataFolder()
{
    const std::lock_guard lock(folderMutex);
    return lockedFolder;
}

fs::path Files::CacheFolder()
{
    const std::lock_guard lock(folderMutex);
    return chosenDataFolder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosenDataFolder / "cache";
}

fs::path Files::AssetPath(const fs::path& relative)
{
    static const fs::path share = FindShareFolder();
    const fs::path authored = share / "assets" / relative;
    const fs::path generated = share / "generated" / relative;
    std::error_code error;
    return !fs::exists(authored, error) && fs::exists(generated, error) ? generated : authored;
}

std::vector<std::string> Files::ListAssets(const fs::path& folder, std::string_view extension)
{
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(AssetPath(folder), error))
        if (entry.path().extension() == extension)
            files.push_back(folder / entry.path().filename());
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> Files::Read(const fs::path& path, std::size_t largest)
{
    // Without blocking, so that a named pipe in a file's place cannot stop whoever reads it.
    return ReadOpened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), largest);
}

std::optional<std::string> Files::ReadOpened(int descriptor, std::size_t largest)
{
    // Only a file: a pipe or a device is no file that anything wrote.
    if (descriptor < 0)
        return std::nullopt;
    struct stat kind {};
    if (::fstat(descriptor, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    const File file(::fdopen(descriptor, "rb"), std::fclose);
    if (!file) {
        ::close(descriptor);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 14];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
        if (count > largest - bytes.size())
            return std::nullopt;
        bytes.append(buffer, count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

void Files::WriteAtomically(const fs::path& path, std::string_view bytes)
{
    const fs::path file = fs::absolute(path);
    HeldFolder(file.parent_path(), true).WriteAtomically(file.filename(), bytes);
}

} // namespace platform

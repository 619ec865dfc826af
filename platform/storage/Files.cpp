/*
 * Finds the data, cache and asset folders, and reads and writes whole files. The chosen data
 * folder is shared under `folderMutex`, and the cache folder follows it once set; asset paths
 * start instead from where the running program stands. `LockDataFolder` makes the data folder,
 * then takes a kernel lock on a file in it and reports how that went. Writing fills and syncs a
 * temporary file before renaming it into place.
 */
#include "platform/storage/Files.h"

#include "platform/core/Log.h"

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

// A variable counts only when it holds an absolute path. With `XDG_DATA_HOME` unset and `HOME` at
// /home/player, the data folder is /home/player/.local/share/tunnelbreak.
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
    // For a program in /usr/bin this tries /usr/bin, /usr/share/games/tunnelbreak and /usr, and
    // takes the first that has an `assets` folder.
    for (const fs::path& folder : {program, program.parent_path() / "share/games/tunnelbreak", program.parent_path()})
        if (fs::is_directory(folder / "assets", error))
            return folder;
    return program;
}

void Check(bool succeeded, const fs::path& file)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), file.string());
}

// A rename is sure to outlast a power cut only once the folder itself is synced. The file is
// already in place by then, so a failure here is passed over.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Gives `file` a second name without a moment in which either is missing or partial.
std::error_code KeepCopy(const fs::path& file, const fs::path& copy)
{
    const fs::path temporary = copy.string() + ".tmp";
    std::error_code error;
    fs::remove(temporary, error);
    // A hard link cannot take a name in use, hence the removal first. The old contents live on
    // under it when `WriteAtomically` renames a new file over `file`.
    fs::create_hard_link(file, temporary, error);
    if (error) {
        error.clear();
        fs::copy_file(file, temporary, error);
    }
    if (!error)
        fs::rename(temporary, copy, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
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
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    const fs::path file = folder / "lock";
    // Whatever stands in the lock file's place, opening it must not wait.
    constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // The lock belongs to the open file, which a program started from this one would inherit and
    // keep locked; `O_CLOEXEC` prevents that.
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    const bool isWritable = descriptor >= 0;
    if (!isWritable) {
        // Taken before the second `open` can overwrite `errno`.
        const std::string cause = folderError ? folderError.message() : std::strerror(errno);
        // Taking the lock needs no write access, so a lock file of another user's, or on a read-only disk, serves.
        descriptor = ::open(file.c_str(), O_RDONLY | kFlags);
        if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
            FolderLock lock{Outcome::Unwritable, fmt::format("{} cannot be written ({})", folder.string(), cause)};
            Log::Warning("{}; the game plays on without a lock and saves nothing there", lock.problem);
            return lock;
        }
        if (descriptor < 0)
            return {Outcome::Failed, fmt::format("{} cannot be opened ({})", file.string(), std::strerror(errno))};
    }
    // The kernel lets go of the lock however the process ends, so a killed game never leaves its folder locked.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return {Outcome::Busy, fmt::format("another game is using {}", folder.string())};
        return {Outcome::Failed, fmt::format("{} cannot be locked ({})", file.string(), std::strerror(error))};
    }
    const std::string process = std::to_string(::getpid()) + "\n";
    // Emptied first, as a shorter number would leave the tail of a longer one: 99 written over
    // 12345 would read as 99, then 45. The lock does not depend on this text.
    if (isWritable && ::ftruncate(descriptor, 0) == 0) [[maybe_unused]]
        const ssize_t written = ::write(descriptor, process.data(), process.size());
    return {Outcome::Held, {}}; // The descriptor stays open for as long as the process runs.
}

fs::path Files::CacheFolder()
{
    const std::lock_guard lock(folderMutex);
    return chosenDataFolder.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosenDataFolder / "cache";
}

fs::path Files::AssetPath(const fs::path& relative)
{
    static const fs::path share = FindShareFolder();
    // An absolute `relative` replaces all that stands before it, so both paths are then that file.
    // When neither file exists, the authored path is returned.
    const fs::path authored = share / "assets" / relative;
    const fs::path generated = share / "generated" / relative;
    std::error_code error;
    return !fs::exists(authored, error) && fs::exists(generated, error) ? generated : authored;
}

std::vector<std::string> Files::ListAssets(const fs::path& folder, std::string_view extension)
{
    std::vector<std::string> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list. Only the folder that `AssetPath` picks
    // is listed, so authored and generated files are not merged.
    for (const auto& entry : fs::directory_iterator(AssetPath(folder), error))
        if (entry.path().extension() == extension)
            files.push_back(folder / entry.path().filename());
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> Files::Read(const fs::path& path, std::size_t largest)
{
    // Without blocking, so that a named pipe in a file's place cannot stop whoever reads it; and only a file, since
    // a pipe or a device is no file that anything wrote.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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
        // `bytes` never exceeds `largest`, so the subtraction cannot wrap. With a limit of 20000,
        // a first block of 16384 leaves room for 3616; a larger second block gives nothing, not a
        // shortened text.
        if (count > largest - bytes.size())
            return std::nullopt;
        bytes.append(buffer, count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(bytes));
}

std::error_code Files::WriteAtomically(const fs::path& path, std::string_view bytes, const fs::path& previous)
{
    const fs::path folder = fs::absolute(path).parent_path();
    const fs::path temporary = path.string() + ".tmp";
    fs::create_directories(folder);
    std::error_code previousError;
    try {
        const File file(std::fopen(temporary.c_str(), "wbe"), std::fclose);
        Check(file != nullptr, temporary);
        // `fwrite` returns 0 for an empty block, so empty contents skip it and still make an empty
        // file.
        Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1, temporary);
        // The contents must be on disk before the rename, or a crash could leave the final name on
        // an incomplete file.
        Check(std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0, temporary);
        if (!previous.empty() && fs::exists(path))
            previousError = KeepCopy(path, previous);
        fs::rename(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
    return previousError;
}

} // namespace platform

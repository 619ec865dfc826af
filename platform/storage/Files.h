#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

class HeldFolder;

/// Where things are, and whole-file reading and writing. Any thread.
class Files {
public:
    /// The player's folder, `$XDG_DATA_HOME/tunnelbreak` unless set.
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    /// How `LockDataFolder` went; true when the game may go on.
    struct FolderLock {
        enum class Outcome {
            /// This process is the folder's one user until it ends.
            Held,
            /// The folder cannot be locked, and the game goes on without it: `problem` says why and whether it can save
            /// there, and has been said once as a warning.
            Unlocked,
            /// Another process holds the folder.
            Busy,
            /// Anything else; `problem` names the cause.
            Failed,
        };

        Outcome outcome = Outcome::Failed;
        /// What stands in the way, as a sentence without its full stop; empty when held.
        std::string problem;

        explicit operator bool() const { return outcome == Outcome::Held || outcome == Outcome::Unlocked; }
    };

    /// Makes this process the one user of the data folder until it ends, as two games writing one saved game would
    /// spoil it. The folder itself is locked, and held open for `LockedDataFolder`; so is the file `lock` in it, which
    /// earlier versions lock, when it can be opened at all.
    static FolderLock LockDataFolder();
    /// The folder that `LockDataFolder` holds, wherever it is now; null before, or where it could not hold one.
    static std::shared_ptr<const HeldFolder> LockedDataFolder();
    /// For what may be deleted at any time.
    static std::filesystem::path CacheFolder();

    /// The path of a shipped file such as "levels/common/000.json": in `assets/` beside the program or in the
    /// installed share folder, or else among the assets that the build generates.
    static std::filesystem::path AssetPath(const std::filesystem::path& relative);
    /// The shipped files directly in `folder` with that extension (".json"), as sorted relative paths.
    static std::vector<std::string> ListAssets(const std::filesystem::path& folder, std::string_view extension);

    /// Nothing when the file cannot be read, holds more than `largest` bytes, or is no regular file (a directory, a
    /// named pipe, a device); a link is followed. Never waits for a writer.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t largest = SIZE_MAX);
    /// The same for a file opened with O_NONBLOCK, which this closes; nothing for a descriptor below 0.
    static std::optional<std::string> ReadOpened(int descriptor, std::size_t largest = SIZE_MAX);
    /// Writes a temporary file, syncs it and renames it, making folders as needed, so that the file is always whole.
    /// Throws `std::system_error`.
    static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
};

} // namespace platform

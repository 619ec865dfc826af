#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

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
            /// Neither a lock nor anything else can be written there, so nothing can be spoilt: the game goes on
            /// without the lock, which has been said once as a warning.
            Unwritable,
            /// Another process holds the folder.
            Busy,
            /// Anything else; `problem` names the cause.
            Failed,
        };

        Outcome outcome = Outcome::Failed;
        /// What stands in the way, as a sentence without its full stop; empty when held.
        std::string problem;

        explicit operator bool() const { return outcome == Outcome::Held || outcome == Outcome::Unwritable; }
    };

    /// Makes this process the one user of the data folder until it ends, as two games writing one saved game would
    /// spoil it. A lock file that cannot be written, such as one that another user made, is locked all the same.
    static FolderLock LockDataFolder();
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
    /// Writes a temporary file, syncs it and renames it, making folders as needed, so that the file is always whole.
    /// Throws `std::system_error`. With `previous`, the replaced file is kept under that name; a failure to keep it
    /// does not stop the write, and is what this returns.
    static std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                                           const std::filesystem::path& previous = {});
};

} // namespace platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace platform {

/// A folder kept open, so that what is read and written through it stays in that folder, wherever it is moved and
/// whatever comes to stand at its path. Names are of entries directly inside it. Any thread.
class HeldFolder {
public:
    /// Opens the folder at `path`; with `make`, makes it and the folders above it first. Throws `std::system_error`.
    HeldFolder(std::filesystem::path path, bool make);
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    /// The path it was opened at.
    const std::filesystem::path& Path() const { return path_; }
    int Descriptor() const { return descriptor_; }
    /// Whether its path still names this folder, and not one moved or put in its place.
    bool IsAtItsPath() const;

    /// What stands under `name`, following a link when asked; `not_found` for nothing, `unknown` for what cannot be
    /// looked at.
    std::filesystem::file_type TypeOf(const std::string& name, bool followLink) const;
    /// A descriptor of `name`, as `openat` gives it but closed on exec and never one of the standard streams; -1 with
    /// `errno` on failure.
    int Open(const std::string& name, int flags, mode_t mode = 0) const;
    /// As `Files::Read`.
    std::optional<std::string> Read(const std::string& name, std::size_t largest = SIZE_MAX) const;
    /// Writes `name`.tmp, syncs it and renames it over `name`, so that `name` is always whole. Throws
    /// `std::system_error`. With `previous`, the replaced file is kept under that name; a failure to keep it does not
    /// stop the write, and is what this returns.
    std::error_code WriteAtomically(const std::string& name, std::string_view bytes,
                                    const std::string& previous = {}) const;
    std::error_code Rename(const std::string& from, const std::string& to) const;
    /// Removes a file or a link; nothing there is no error.
    std::error_code Remove(const std::string& name) const;

private:
    /// A new file of `bytes`, synced; on failure nothing is left of it. Throws `std::system_error`.
    void WriteNew(const std::string& temporary, std::string_view bytes) const;
    /// Renames `temporary` over `name`; on failure removes it. Throws `std::system_error`.
    void Replace(const std::string& temporary, const std::string& name) const;
    std::error_code KeepCopy(const std::string& name, const std::string& copy) const;

    std::filesystem::path path_;
    int descriptor_ = -1;
};

} // namespace platform

#pragma once

#include "platform/storage/Json.h"

#include <filesystem>
#include <string_view>

namespace platform::sdk {

/// What the stand-ins keep in place of a server: readable JSON under `sdk/` in the data folder. Any thread.
/// Nothing here throws, because a stand-in always answers; a failure is logged.
class SdkRecords {
public:
    /// A journal longer than this becomes `<name>.old.jsonl`, in place of the one before.
    static constexpr std::uintmax_t kMaxJournalBytes = 256 * 1024;

    static std::filesystem::path Folder();

    /// Adds one line to `<name>.jsonl`: the time, the call and its details.
    static void Append(std::string_view name, std::string_view call, const JsonValue& details);

    /// The object in `<name>.json`; an empty one when the file is missing or damaged.
    static JsonValue Load(std::string_view name);
    static bool Save(std::string_view name, const JsonValue& document);
};

} // namespace platform::sdk

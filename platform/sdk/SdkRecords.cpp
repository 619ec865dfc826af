/*
 * Stores named JSON documents and append-only journals in one folder. Append writes single-line
 * entries and moves an oversized journal aside first, while Load and Save handle whole documents.
 * One mutex covers every name, so checking, renaming and writing a file form one step for other
 * threads using these methods.
 */
#include "platform/sdk/SdkRecords.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

namespace platform::sdk {
namespace {

namespace fs = std::filesystem;

std::mutex filesMutex;

fs::path PathOf(std::string_view name, std::string_view extension)
{
    return SdkRecords::Folder() / fmt::format("{}{}", name, extension);
}

std::string TextOf(const JsonValue& value, int indent)
{
    // Invalid UTF-8 is replaced instead of making dump throw. An indent of -1 keeps the value on
    // one line, as a journal needs.
    return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace) + '\n';
}

} // namespace

fs::path SdkRecords::Folder()
{
    return Files::DataFolder() / "sdk";
}

void SdkRecords::Append(std::string_view name, std::string_view call, const JsonValue& details)
{
    JsonValue line = {{"time", Time::Now().ToIsoString()}, {"call", call}};
    // Details with the key "time" or "call" overwrite the values set above.
    if (details.is_object())
        line.update(details);

    std::scoped_lock lock(filesMutex);
    const fs::path path = PathOf(name, ".jsonl");
    std::error_code error;
    fs::create_directories(Folder(), error);
    // On failure file_size returns the largest possible value, so the error check keeps a missing
    // journal from being renamed.
    if (fs::file_size(path, error) > kMaxJournalBytes && !error)
        fs::rename(path, PathOf(name, ".old.jsonl"), error);

    if (!(std::ofstream(path, std::ios::app) << TextOf(line, -1) << std::flush))
        Log::Warning("Cannot write {}", path.string());
}

JsonValue SdkRecords::Load(std::string_view name)
{
    std::scoped_lock lock(filesMutex);
    const fs::path path = PathOf(name, ".json");
    // A missing file reads as an empty object. Parsing without exceptions yields a discarded value
    // for bad text, which fails the object test just as an array would.
    JsonValue document = JsonValue::parse(Files::Read(path).value_or("{}"), nullptr, false);
    if (document.is_object())
        return document;

    Log::Warning("{} is damaged and has been set aside", path.string());
    std::error_code ignored;
    fs::rename(path, PathOf(name, ".damaged.json"), ignored);
    return JsonValue::object();
}

bool SdkRecords::Save(std::string_view name, const JsonValue& document)
{
    std::scoped_lock lock(filesMutex);
    try {
        Files::WriteAtomically(PathOf(name, ".json"), TextOf(document, 2));
        return true;
    } catch (const std::system_error&) {
        Log::CurrentException();
        return false;
    }
}

} // namespace platform::sdk

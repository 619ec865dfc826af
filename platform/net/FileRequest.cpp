/*
 * Reads a whole local file on another thread as soon as the request is made, and keeps its content
 * or an error text in a shared future that the getters wait for.
 */
#include "platform/net/FileRequest.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

bool RemovePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

// The task gets its own copy of the address, so it does not refer to this object.
FileRequest::FileRequest(std::string url)
    : url_(std::move(url)), result_(std::async(std::launch::async, [url = url_] { return Read(url); }))
{}

bool FileRequest::IsDone() const
{
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::span<const std::uint8_t> FileRequest::Bytes() const
{
    return {reinterpret_cast<const std::uint8_t*>(Text().data()), Text().size()};
}

FileRequest::Result FileRequest::Read(std::string_view url)
{
    std::string_view path = url;
    RemovePrefix(path, "jar:"); // The desktop's application package is a plain folder.
    if (!RemovePrefix(path, "file://"))
        return {.content = {}, .error = fmt::format("Not the address of a local file: {}", url)};

    std::error_code ignored;
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    // On some systems a folder opens as a stream without an error, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path, ignored))
        return {.content = {}, .error = fmt::format("Cannot read file {}", path)};

    std::ostringstream content;
    // An empty file sets the fail bit of `content`, but its text is simply empty and the read
    // counts as a success.
    content << file.rdbuf();
    return {.content = std::move(content).str(), .error = {}};
}

} // namespace platform

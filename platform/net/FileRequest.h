#pragma once

#include <cstdint>
#include <future>
#include <span>
#include <string>

namespace platform {

/// Reads the file behind a "file://" or "jar:file://" address in the background. It needs no main loop to finish,
/// and its results wait for it.
class FileRequest {
public:
    explicit FileRequest(std::string url);

    const std::string& Url() const { return url_; }
    bool IsDone() const;
    void Wait() const { result_.wait(); }

    /// Empty when the file was read.
    const std::string& Error() const { return result_.get().error; }
    const std::string& Text() const { return result_.get().content; }
    std::span<const std::uint8_t> Bytes() const;

private:
    struct Result {
        std::string content;
        std::string error;
    };

    static Result Read(std::string_view url);

    std::string url_;
    std::shared_future<Result> result_;
};

} // namespace platform

#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

/// One HTTP or HTTPS exchange on a thread of its own; the caller polls IsDone. Certificates are verified, redirects
/// followed (from HTTPS only to HTTPS), and every other scheme ends as a network error. Destroying the request aborts
/// it.
class WebRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Past these the exchange ends as a network error, so that no server can hold a request or fill the memory.
    struct Limits {
        /// For the whole exchange, from the first connection to the last byte.
        std::chrono::milliseconds deadline = std::chrono::minutes(5);
        std::size_t largestText = std::size_t{64} << 20;
        std::size_t largestFile = std::size_t{1} << 30;
    };

    /// A GET, unless a body is set.
    explicit WebRequest(std::string url);
    ~WebRequest();

    /// Makes the request a POST.
    void SetBody(std::string body, std::string contentType);
    /// Writes the received data to that file instead of keeping it as text.
    void SetDownloadFile(std::filesystem::path path);
    void SetLimits(Limits limits) { limits_ = limits; }
    /// Replaces a header of the same name. Throws std::invalid_argument for a name that is no token, or a value with
    /// a line break.
    void SetHeader(std::string name, std::string value);

    /// Throws std::system_error when the download file cannot be created.
    void Start();
    bool IsDone() const { return isDone_; }
    /// Returns once the transfer has stopped and its file is closed.
    void Abort();

    // The results may be read once the request is done.

    bool IsNetworkError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    /// The HTTP status; 0 after a network error, even one that came after the status line.
    int ResponseCode() const { return responseCode_; }
    const Headers& ResponseHeaders() const { return responseHeaders_; }
    const std::string& Text() const { return text_; }

private:
    class Transfer;

    std::string url_;
    Headers headers_;
    std::optional<std::string> body_;
    std::filesystem::path downloadFile_;
    Limits limits_;

    std::string error_;
    int responseCode_ = 0;
    Headers responseHeaders_;
    std::string text_;

    std::atomic<bool> isDone_ = false;
    std::unique_ptr<Transfer> transfer_;
    std::jthread thread_;
};

/// Header names are the same whatever their case.
bool IsSameHeaderName(std::string_view a, std::string_view b);

/// Escapes everything but letters, digits and "-._~", so that the text stays one path segment, key or value.
std::string PercentEncode(std::string_view text);

} // namespace platform

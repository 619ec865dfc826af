/*
 * Carries out one HTTP exchange with libcurl on a background thread. Start builds the Transfer on
 * the caller's thread, so that a refused option or file throws there, and then hands it to a
 * jthread. Run drives the transfer, Receive collects the data, and Report writes the results into
 * the request. isDone_ is set after that, as the sign that they may be read. Headers, body, limits
 * and download file have to be set before Start.
 */
#include "platform/net/WebRequest.h"

#include "platform/device/Application.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr long kMaxRedirects = 10;
constexpr long kConnectSeconds = 30;
constexpr long kStalledSeconds = 60;
constexpr int kPollMilliseconds = 1000;

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

bool IsAlphanumericOr(char c, std::string_view others)
{
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

void CheckHeader(std::string_view name, std::string_view value)
{
    const auto isTokenCharacter = [](char c) { return IsAlphanumericOr(c, "!#$%&'*+-.^_`|~"); };
    if (name.empty() || !std::ranges::all_of(name, isTokenCharacter))
        throw std::invalid_argument("Header name contains invalid characters.");
    // The length is given because the set itself holds a NUL. A line break would begin another
    // header, and a NUL would end the C string that libcurl gets.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument(fmt::format("Value of header {} contains invalid characters.", name));
}

bool IsSecure(std::string_view url)
{
    return url.size() > 6 && IsSameHeaderName(url.substr(0, 6), "https:");
}

void InitializeCurlOnce()
{
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

} // namespace

/// The libcurl side of a request. Set up on the caller's thread, then run on the request's own.
class WebRequest::Transfer {
public:
    explicit Transfer(WebRequest& request) : request_(request)
    {
        OpenDownloadFile();
        Set(CURLOPT_URL, request.url_.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // What was asked for over HTTPS never goes on in plain text.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(request.url_) ? kSecureProtocols : kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Authorities of one's own, as the usual variable names them for programs that use OpenSSL.
        if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities)
            Set(CURLOPT_CAINFO, authorities);
        // Without this libcurl may use signals for timeouts, which do not go with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits_.deadline.count()));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetHeaders();
        if (request.body_) {
            // libcurl does not copy the body, so body_ must stay unchanged until the transfer
            // ends. With its size given it may contain NULs.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body_->size()));
            Set(CURLOPT_POSTFIELDS, request.body_->data());
        }
    }

    void Run(const std::stop_token& stop)
    {
        // Cuts the wait in curl_multi_poll short, so that Abort need not sit out its timeout. A
        // wake-up that comes just before a poll makes that poll return at once, and
        // curl_multi_wakeup may be called from another thread.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        curl_multi_add_handle(multi_.get(), easy_.get());
        const CURLcode result = Application::IsOnline() ? Perform(stop) : CURLE_COULDNT_CONNECT;
        curl_multi_remove_handle(multi_.get(), easy_.get());
        // Closing flushes what is still buffered, so a full disk may show only here and has to
        // turn success into an error. After a failed transfer the close is skipped here and done
        // by the next line.
        Report(result == CURLE_OK && !CloseDownloadFile() ? CURLE_WRITE_ERROR : result);
        CloseDownloadFile();
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        // curl_easy_setopt takes its value as a C variadic argument and cannot convert it, so
        // numbers must arrive as the `long` or `curl_off_t` that the option expects.
        if (const CURLcode result = curl_easy_setopt(easy_.get(), option, value); result != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(result));
    }

    void SetHeaders()
    {
        for (const auto& [name, value] : request_.headers_) {
            // To libcurl "Name:" drops a header, and "Name;" sends it empty.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void OpenDownloadFile()
    {
        if (request_.downloadFile_.empty())
            return;
        file_.open(request_.downloadFile_, std::ios::binary | std::ios::trunc);
        if (!file_)
            throw std::system_error(errno, std::generic_category(), request_.downloadFile_.string());
    }

    bool CloseDownloadFile()
    {
        if (file_.is_open())
            file_.close();
        return !file_.fail();
    }

    CURLcode Perform(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            int count = 0;
            if (curl_multi_perform(multi_.get(), &count) != CURLM_OK)
                return CURLE_FAILED_INIT;
            // The multi handle holds one transfer, so the first message is its end. The result is
            // copied out because removing the handle invalidates the message.
            if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count))
                return message->data.result;
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    void Report(CURLcode result)
    {
        // A status such as 404 is no error here and goes on to responseCode_ with its text. A
        // failure drops partial text and leaves the status at 0.
        if (result != CURLE_OK) {
            request_.error_ = curl_easy_strerror(result);
            request_.text_.clear();
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        request_.responseCode_ = static_cast<int>(status);

        constexpr int kLastRequest = -1; // Not the redirects that led to it.
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, kLastRequest, header)))
            request_.responseHeaders_.emplace_back(header->name, header->value);
    }

    /// Anything but `size` ends the transfer. No exception may leave: libcurl is C.
    static std::size_t Receive(char* data, std::size_t /*always 1*/, std::size_t size, void* user) noexcept
    {
        auto& self = *static_cast<Transfer*>(user);
        const Limits& limits = self.request_.limits_;
        const std::size_t largest = self.file_.is_open() ? limits.largestFile : limits.largestText;
        // The room left cannot wrap below 0. With a limit of 100 and 90 received, 10 more bytes
        // are accepted and 11 refused.
        if (size > largest - std::min(largest, self.received_))
            return 0;
        self.received_ += size;
        try {
            if (self.file_.is_open())
                return self.file_.write(data, static_cast<std::streamsize>(size)) ? size : 0;
            self.request_.text_.append(data, size);
            return size;
        } catch (...) {
            return 0;
        }
    }

    WebRequest& request_;
    std::size_t received_ = 0;
    std::ofstream file_;
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> headers_;
    std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> multi_{curl_multi_init()};
    // Members are destroyed in reverse, so this handle goes before the multi handle and before the
    // header list that it points to.
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy_{curl_easy_init()};
};

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

// Defined here, where Transfer is complete. thread_ is the last member and so the first to go: it
// is stopped and joined before the things it uses are destroyed.
WebRequest::~WebRequest() = default;

void WebRequest::SetBody(std::string body, std::string contentType)
{
    // Comes first because it may throw, and the request then stays without this body.
    SetHeader("Content-Type", std::move(contentType));
    body_ = std::move(body);
}

void WebRequest::SetDownloadFile(std::filesystem::path path)
{
    downloadFile_ = std::move(path);
}

void WebRequest::SetHeader(std::string name, std::string value)
{
    CheckHeader(name, value);
    // Runs after the check, so a refused header leaves the earlier one of that name in place.
    std::erase_if(headers_, [&](const auto& header) { return IsSameHeaderName(header.first, name); });
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::Start()
{
    if (transfer_)
        throw std::logic_error("The request has already been started.");
    InitializeCurlOnce();
    // If this throws, transfer_ stays empty and Start may be called again.
    transfer_ = std::make_unique<Transfer>(*this);
    thread_ = std::jthread([this](const std::stop_token& stop) {
        transfer_->Run(stop);
        isDone_ = true;
    });
}

void WebRequest::Abort()
{
    // Assigning to a jthread asks the old thread to stop and joins it. transfer_ stays set, so an
    // aborted request cannot be started again.
    thread_ = {};
}

bool IsSameHeaderName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string PercentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // Works on bytes: the UTF-8 pair C3 A9 becomes "%C3%A9". A "%" is escaped too, so encoding
        // a text twice changes it again.
        if (IsAlphanumericOr(c, "-._~"))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace platform

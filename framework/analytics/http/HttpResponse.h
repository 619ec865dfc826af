#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/OrderedMap.h"

#include <filesystem>
#include <optional>

namespace framework::analytics {

/// Headers or query parameters, in order.
using HttpFields = OrderedMap<std::string, std::string>;

struct HttpResponseCode {
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int BadRequest = 400;
};

/// The value of a header, whatever the case of its name.
std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name);

/// An answer of any status.
class HttpResponse {
public:
    HttpResponse(int responseCode, HttpFields headers) : responseCode_(responseCode), headers_(std::move(headers)) {}

    /// 0 when no whole answer arrived.
    int ResponseCode() const { return responseCode_; }
    const HttpFields& Headers() const { return headers_; }
    std::optional<std::string> GetHeader(std::string_view key) const { return FindHeader(headers_, key); }
    /// Without its quotes.
    std::optional<std::string> ETag() const { return GetHeader("ETag"); }

private:
    int responseCode_;
    HttpFields headers_;
};

class HttpTextResponse : public HttpResponse {
public:
    HttpTextResponse(HttpResponse head, std::string body) : HttpResponse(std::move(head)), body_(std::move(body)) {}

    const std::string& Body() const { return body_; }

private:
    std::string body_;
};

using HttpGetResponse = HttpTextResponse;
using HttpPostResponse = HttpTextResponse;

class HttpDownloadFileResponse : public HttpResponse {
public:
    HttpDownloadFileResponse(HttpResponse head, std::filesystem::path outputPath)
        : HttpResponse(std::move(head)), outputPath_(std::move(outputPath))
    {}

    /// There is no file after a network error, a 304 or an error status.
    const std::filesystem::path& OutputPath() const { return outputPath_; }

private:
    std::filesystem::path outputPath_;
};

} // namespace framework::analytics

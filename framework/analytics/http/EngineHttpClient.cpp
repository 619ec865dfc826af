/*
 * Carries out GET, POST and download requests over `WebRequest`. The client completes the URL and
 * makes a request object with a copy of its own headers; that object can be changed until
 * `SendAsync` builds the query and hands everything to a coroutine. `SendWebRequestAsync` does the
 * transfer for the three kinds, and `DownloadAsync` wraps it to remove files that did not turn out
 * whole. Error statuses and network errors come back as a response, not as an exception.
 */
#include "framework/analytics/http/EngineHttpClient.h"

#include "framework/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"

namespace framework::analytics {
namespace {

namespace fs = std::filesystem;

// A transfer that ends just after a check is noticed about this much later.
constexpr int kPollMilliseconds = 100;

// Turns `"abc"` into `abc`. For a text of nothing but quotes the search gives `npos`, and adding 1
// wraps to 0, so the whole text is erased.
std::string WithoutQuotes(std::string text)
{
    text.erase(text.find_last_not_of('"') + 1);
    return text.erase(0, text.find_first_not_of('"'));
}

HttpFields GetResponseHeaders(const WebRequest& request)
{
    HttpFields headers;
    // Only the tag loses its quotes, because `IfNonMatch` adds them again when the tag is sent
    // back.
    for (const auto& [name, value] : request.ResponseHeaders())
        headers.insert_or_assign(name, IsSameHeaderName(name, "ETag") ? WithoutQuotes(value) : value);
    return headers;
}

/// The frame owns the request, so the transfer has stopped by the time a failure reaches the caller.
Task<HttpTextResponse> SendWebRequestAsync(std::string url, HttpFields headers, std::optional<std::string> body,
                                           fs::path downloadFile, CancellationToken token)
{
    // The parameters are taken by value because the coroutine goes on after its first suspension,
    // when the caller's own may be gone.
    WebRequest request(std::move(url));
    request.SetDownloadFile(std::move(downloadFile));
    if (body)
        request.SetBody(std::move(*body), "application/json");
    for (const auto& [name, value] : headers)
        request.SetHeader(name, value);

    request.Start();
    while (!request.IsDone()) {
        const Task<> pause = Tasks::Delay(kPollMilliseconds, token);
        co_await pause;
    }
    // Only logged. The response still goes out with the code the request reports, and
    // `DownloadAsync` keeps a file only when that code is positive.
    if (request.IsNetworkError())
        Log::Error("Network exception");
    co_return HttpTextResponse(HttpResponse(request.ResponseCode(), GetResponseHeaders(request)), request.Text());
}

/// Deletes a download's file unless it has turned out whole.
class PartialFile {
public:
    explicit PartialFile(fs::path path) : path_(std::move(path)) {}
    // A copy would delete a file that the other object had decided to keep.
    PartialFile(const PartialFile&) = delete;
    ~PartialFile() { Discard(); }

    // An empty path means that nothing is left to delete, so the destructor then does nothing.
    void Keep() { path_.clear(); }

    void Discard()
    {
        // The overloads that take an error code do not throw, which matters because the destructor
        // calls this.
        std::error_code ignored;
        // `fs::remove` would also delete an empty directory, so other kinds of entry are left
        // alone.
        if (fs::is_regular_file(path_, ignored))
            fs::remove(path_, ignored);
        path_.clear();
    }

private:
    fs::path path_;
};

Task<HttpDownloadFileResponse> DownloadAsync(std::string url, HttpFields headers, fs::path path,
                                             CancellationToken token)
{
    // Inside a coroutine, so the error arrives through the returned task and not from the call
    // itself.
    if (path.empty())
        throw ArgumentNullError("outputPath");
    // Made before the transfer, so an exception from the `co_await` also removes what has been
    // written. `path` should not name a file that is still needed, since an older one there is
    // deleted in the same way.
    PartialFile file(path);
    const Task<HttpTextResponse> send = SendWebRequestAsync(url, headers, std::nullopt, path, token);
    const HttpTextResponse response = co_await send;

    const int code = response.ResponseCode();
    // 200 and 302 keep the file, while 0, 304 and 404 discard it.
    if (code > 0 && code < HttpResponseCode::BadRequest && code != HttpResponseCode::NotModified)
        file.Keep();
    else
        file.Discard();
    // The path is returned even when the file was discarded; the code tells which case it is.
    co_return HttpDownloadFileResponse(response, path);
}

template <class Interface>
class HttpRequest : public Interface {
public:
    // The headers are copied at this point, so later changes to the client's headers do not reach
    // a request already made.
    HttpRequest(EngineHttpClient& client, std::string url)
        : httpClient_(&client), headers_(client.Headers()), url_(std::move(url))
    {}

    IHttpClient* HttpClient() const override { return httpClient_; }
    HttpFields& Headers() override { return headers_; }
    HttpFields& Parameters() override { return parameters_; }
    const std::string& Url() const override { return url_; }

protected:
    // Runs at sending time, so parameters added after the request was made still count.
    std::string BuildUrl() const { return EngineHttpClient::BuildUrl(url_, parameters_); }

private:
    Ref<EngineHttpClient> httpClient_;
    HttpFields headers_;
    HttpFields parameters_;
    std::string url_;
};

class HttpGetRequest final : public HttpRequest<IHttpGetRequest> {
public:
    using HttpRequest::HttpRequest;

    Task<HttpGetResponse> SendAsync(CancellationToken token) override
    {
        return SendWebRequestAsync(BuildUrl(), Headers(), std::nullopt, {}, std::move(token));
    }
};

class HttpPostRequest final : public HttpRequest<IHttpPostRequest> {
public:
    HttpPostRequest(EngineHttpClient& client, std::string url, std::string postData)
        : HttpRequest(client, std::move(url)), postData_(std::move(postData))
    {}

    const std::string& PostData() const override { return postData_; }
    void SetPostData(std::string postData) override { postData_ = std::move(postData); }

    Task<HttpPostResponse> SendAsync(CancellationToken token) override
    {
        // The optional has a value even when `postData_` is empty, so a POST always sets a body
        // with its JSON type. The data is copied, so a second send carries the same body.
        return SendWebRequestAsync(BuildUrl(), Headers(), postData_, {}, std::move(token));
    }

private:
    std::string postData_;
};

class HttpDownloadFileRequest final : public HttpRequest<IHttpDownloadFileRequest> {
public:
    HttpDownloadFileRequest(EngineHttpClient& client, std::string url, fs::path outputPath)
        : HttpRequest(client, std::move(url)), outputPath_(std::move(outputPath))
    {}

    const fs::path& OutputPath() const override { return outputPath_; }

    Task<HttpDownloadFileResponse> SendAsync(CancellationToken token) override
    {
        // `outputPath_` is copied and not moved, because a repeater may send the same request
        // again.
        return DownloadAsync(BuildUrl(), Headers(), outputPath_, std::move(token));
    }

private:
    fs::path outputPath_;
};

} // namespace

EngineHttpClient::EngineHttpClient(std::string endpoint) : endpoint_(std::move(endpoint))
{
    // `host/api//` becomes `host/api`: the last other character is at 7, so erasing starts at 8.
    // An endpoint of slashes alone becomes empty.
    endpoint_.erase(endpoint_.find_last_not_of('/') + 1);
}

std::string EngineHttpClient::BuildUrl(std::string url, const HttpFields& parameters)
{
    // `std::exchange` yields '?' once and '&' from then on, so `/x` with a=1 and b=2 becomes
    // `/x?a=1&b=2`. `url` must not bring a query of its own.
    char separator = '?';
    for (const auto& [key, value] : parameters)
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), PercentEncode(key), PercentEncode(value));
    return url;
}

std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url)
{
    return std::make_shared<HttpGetRequest>(*this, CompleteUrl(url));
}

std::shared_ptr<IHttpPostRequest> EngineHttpClient::Post(const std::string& url, std::string postData)
{
    return std::make_shared<HttpPostRequest>(*this, CompleteUrl(url), std::move(postData));
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url, fs::path outputPath)
{
    return std::make_shared<HttpDownloadFileRequest>(*this, CompleteUrl(url), std::move(outputPath));
}

std::string EngineHttpClient::CompleteUrl(const std::string& url) const
{
    if (url.empty())
        throw ArgumentError("The URL of a request is empty.");
    // The constructor removed the endpoint's last slash, so `host/api` and `/items` join as
    // `host/api/items`. A URL without a leading slash is used unchanged.
    return url.starts_with('/') ? endpoint_ + url : url;
}

} // namespace framework::analytics

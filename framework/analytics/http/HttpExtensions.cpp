/*
 * Reads and sets headers on clients, and makes requests conditional by sending a known tag, so
 * that a server can answer 304 in place of the content. A header set on an `EngineHttpClient`
 * reaches only the requests made afterwards, which copy its headers.
 */
#include "framework/analytics/http/HttpExtensions.h"

#include "framework/core/Errors.h"

namespace framework::analytics {
namespace {

// Adds the quotes that HTTP wants around a tag, since tags are kept without them here: `abc` is
// sent as `"abc"`.
template <class Request>
std::shared_ptr<Request> SetTag(std::shared_ptr<Request> request, const std::string& eTag)
{
    return HttpRequestExtensions::SetHeader(std::move(request), "If-None-Match", '"' + eTag + '"');
}

} // namespace

OptionalText HttpClientExtensions::GetHeader(IHttpClient& client, const std::string& key)
{
    return FindHeader(client.Headers(), key);
}

void HttpClientExtensions::SetHeader(IHttpClient& client, const std::string& key, std::string value)
{
    client.Headers().insert_or_assign(key, std::move(value));
}

void HttpClientExtensions::SetBasicAuthorizationToken(IHttpClient& client, const std::string& token)
{
    SetHeader(client, "Authorization", "Basic " + token);
}

// Returns the reference it was given, so the result is valid only as long as the caller's key.
const std::string& HttpRequestExtensions::CheckedKey(const std::string& key)
{
    if (key.empty())
        throw ArgumentNullError("key");
    return key;
}

std::shared_ptr<IHttpGetRequest> HttpGetRequestExtensions::IfNonMatch(std::shared_ptr<IHttpGetRequest> request,
                                                                      const OptionalText& eTag)
{
    return SetTag(std::move(request), eTag.value_or(""));
}

std::shared_ptr<IHttpDownloadFileRequest>
HttpDownloadFileRequestExtensions::IfNonMatch(std::shared_ptr<IHttpDownloadFileRequest> request,
                                              const OptionalText& eTag)
{
    return eTag ? SetTag(request, *eTag) : request;
}

} // namespace framework::analytics

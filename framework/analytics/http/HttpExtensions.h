#pragma once

#include "framework/analytics/http/IHttpClient.h"

// Those that take a request hand it back, so that calls nest. An empty key is an `ArgumentNullError`.

namespace framework::analytics {

using OptionalText = std::optional<std::string>;

namespace HttpClientExtensions {

OptionalText GetHeader(IHttpClient& client, const std::string& key);
void SetHeader(IHttpClient& client, const std::string& key, std::string value);
/// The token is used as it is, not encoded.
void SetBasicAuthorizationToken(IHttpClient& client, const std::string& token);

} // namespace HttpClientExtensions

namespace HttpRequestExtensions {

const std::string& CheckedKey(const std::string& key);

template <class Request>
OptionalText GetHeader(const std::shared_ptr<Request>& request, const std::string& key)
{
    return FindHeader(request->Headers(), CheckedKey(key));
}

template <class Request>
OptionalText GetParameter(const std::shared_ptr<Request>& request, const std::string& key)
{
    const std::string* value = request->Parameters().TryGet(CheckedKey(key));
    return value ? OptionalText(*value) : std::nullopt;
}

/// Without a value nothing changes, as for `SetParameter`.
template <class Request>
std::shared_ptr<Request> SetHeader(std::shared_ptr<Request> request, const std::string& key, const OptionalText& value)
{
    CheckedKey(key);
    if (value)
        request->Headers().insert_or_assign(key, *value);
    return request;
}

template <class Request>
std::shared_ptr<Request> SetParameter(std::shared_ptr<Request> request, const std::string& key,
                                      const OptionalText& value)
{
    CheckedKey(key);
    if (value)
        request->Parameters().insert_or_assign(key, *value);
    return request;
}

template <class Request>
std::shared_ptr<Request> SetParameter(std::shared_ptr<Request> request, const std::string& key, int value)
{
    return SetParameter(std::move(request), key, std::to_string(value));
}

/// Takes over the client's present "Authorization" header, if it has one.
template <class Request>
std::shared_ptr<Request> UseAuthorizationHeader(std::shared_ptr<Request> request)
{
    IHttpClient* client = request->HttpClient();
    const OptionalText value = client ? HttpClientExtensions::GetHeader(*client, "Authorization") : std::nullopt;
    return value && !value->empty() ? SetHeader(request, "Authorization", value) : request;
}

} // namespace HttpRequestExtensions

namespace HttpGetRequestExtensions {

/// Without a tag the header holds an empty one.
std::shared_ptr<IHttpGetRequest> IfNonMatch(std::shared_ptr<IHttpGetRequest> request, const OptionalText& eTag);

} // namespace HttpGetRequestExtensions

namespace HttpDownloadFileRequestExtensions {

/// Without a tag nothing changes.
std::shared_ptr<IHttpDownloadFileRequest> IfNonMatch(std::shared_ptr<IHttpDownloadFileRequest> request,
                                                     const OptionalText& eTag);

} // namespace HttpDownloadFileRequestExtensions

} // namespace framework::analytics

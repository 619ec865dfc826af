#pragma once

#include "framework/analytics/http/HttpResponse.h"
#include "platform/tasks/Task.h"

namespace framework::analytics {

class IHttpClient;

/// Something that can be sent, any number of times. An error status is an answer like any other: the task fails
/// only when the operation is cancelled or cannot be started. Main thread only.
template <class Response>
class IHttpOperation {
public:
    using ResponseType = Response;

    virtual ~IHttpOperation() = default;
    virtual Task<Response> SendAsync(CancellationToken token = {}) = 0;
};

/// An operation that wraps another.
template <class Response>
class IHttpPolicy : public IHttpOperation<Response> {};

/// A request's headers start as a copy of its client's. A send takes the request as it is at that moment.
template <class Response>
class IHttpRequest : public IHttpOperation<Response> {
public:
    /// Null once the client is gone.
    virtual IHttpClient* HttpClient() const = 0;
    virtual HttpFields& Headers() = 0;
    /// As they are meant: they are percent-encoded when sent.
    virtual HttpFields& Parameters() = 0;
    /// Without the query.
    virtual const std::string& Url() const = 0;
};

class IHttpGetRequest : public IHttpRequest<HttpGetResponse> {};

class IHttpPostRequest : public IHttpRequest<HttpPostResponse> {
public:
    /// JSON, unless a "Content-Type" header says otherwise.
    virtual const std::string& PostData() const = 0;
    virtual void SetPostData(std::string postData) = 0;
};

class IHttpDownloadFileRequest : public IHttpRequest<HttpDownloadFileResponse> {
public:
    virtual const std::filesystem::path& OutputPath() const = 0;
};

/// Makes the requests of one service. A `url` that starts with "/" is relative to its endpoint; an empty one is an
/// `ArgumentError`.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual HttpFields& Headers() = 0;
    virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData = {}) = 0;
    virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                                   std::filesystem::path outputPath) = 0;
};

} // namespace framework::analytics

#pragma once

#include "framework/analytics/http/IHttpClient.h"

namespace framework::analytics {

/// The client over the platform's web requests. It holds no connection, and its requests may outlive it.
class EngineHttpClient final : public Trackable, public IHttpClient {
public:
    explicit EngineHttpClient(std::string endpoint);

    /// `url` with its parameters as an encoded query.
    static std::string BuildUrl(std::string url, const HttpFields& parameters);

    /// Without a "/" at its end.
    const std::string& Endpoint() const { return endpoint_; }

    HttpFields& Headers() override { return headers_; }
    std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    std::shared_ptr<IHttpPostRequest> Post(const std::string& url, std::string postData = {}) override;
    std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                           std::filesystem::path outputPath) override;

private:
    std::string CompleteUrl(const std::string& url) const;

    std::string endpoint_;
    HttpFields headers_;
};

} // namespace framework::analytics

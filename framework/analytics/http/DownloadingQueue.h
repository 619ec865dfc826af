#pragma once

#include "framework/analytics/http/IHttpClient.h"

#include <deque>

namespace framework::analytics {

struct DownloadFileResponse {
    int responseCode = 0;
    /// Only with 200.
    std::optional<std::filesystem::path> path;
    /// Only with 200 and 304.
    std::optional<std::string> eTag;
};

/// One file to fetch unless the server's is still the one tagged `eTag`. Copies share their outcome, of which only
/// the first counts. Cancelling `cancellationToken` cancels the task at once, but not the download.
class DownloadFileRequest {
public:
    DownloadFileRequest(std::string url, std::filesystem::path path, std::optional<std::string> eTag = {},
                        CancellationToken cancellationToken = {});

    const std::string& Url() const { return url_; }
    const std::filesystem::path& Path() const { return path_; }
    const std::optional<std::string>& ETag() const { return eTag_; }
    const CancellationToken& GetCancellationToken() const { return cancellationToken_; }
    Task<DownloadFileResponse> GetTask() const { return taskCompletionSource_.GetTask(); }

    bool TrySetResult(DownloadFileResponse response) const { return taskCompletionSource_.SetResult(response); }
    bool TrySetCanceled() const { return taskCompletionSource_.SetCancelled(); }
    bool TrySetException(std::exception_ptr failure) const { return taskCompletionSource_.SetError(failure); }

private:
    std::string url_;
    std::filesystem::path path_;
    std::optional<std::string> eTag_;
    CancellationToken cancellationToken_;
    TaskSource<DownloadFileResponse> taskCompletionSource_;
};

/// Downloads files one after another, each with one retry after an error status. Main thread only.
class DownloadingQueue : public Trackable {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> httpClient) : httpClient_(std::move(httpClient)) {}
    /// Cancels the tasks of what is unfinished.
    ~DownloadingQueue() override;

    bool InProgress() const { return inProgress_; }
    void Enqueue(DownloadFileRequest request);
    /// For the runs that start from now on. Cancelling it cancels the running download and all that wait.
    void SetExecutionCancellationToken(CancellationToken token) { executionCancellationToken_ = std::move(token); }

private:
    Task<> ExecuteAsync(CancellationToken token);
    void CancelAll();

    std::shared_ptr<IHttpClient> httpClient_;
    /// The one being downloaded stays at the front until it is done.
    std::deque<DownloadFileRequest> queue_;
    CancellationToken executionCancellationToken_;
    bool inProgress_ = false;
};

} // namespace framework::analytics

/*
 * Runs queued requests one at a time and gives each outcome to the request's own task. `Enqueue`
 * starts a run only when none is going on, and a running loop also picks up what is added
 * meanwhile. Cancelling the run or destroying the queue cancels the tasks still in it.
 */
#include "framework/analytics/http/DownloadingQueue.h"

#include "framework/analytics/http/HttpExtensions.h"
#include "framework/analytics/http/HttpPolicies.h"

namespace framework::analytics {
namespace {

DownloadFileResponse Summarise(const HttpDownloadFileResponse& response)
{
    const int code = response.ResponseCode();
    if (code == HttpResponseCode::Ok)
        return {code, response.OutputPath(), response.ETag()};
    if (code == HttpResponseCode::NotModified)
        return {code, std::nullopt, response.ETag()};
    // An error status is a result, not an exception: a 404 gives {404, no path, no tag}, so
    // callers have to look at the code.
    return {code, std::nullopt, std::nullopt};
}

/// Every outcome goes to the request, so this task never fails.
Task<> Download(std::shared_ptr<IHttpClient> client, DownloadFileRequest request, CancellationToken token)
{
    // `ExecuteAsync` awaits this without a handler, so an exception that escaped would leave
    // `inProgress_` true and no later request would start a run.
    try {
        const auto operation = AddUniformRepeater(HttpDownloadFileRequestExtensions::IfNonMatch(
            client->DownloadFile(request.Url(), request.Path()), request.ETag()));
        const Task<HttpDownloadFileResponse> send = operation->SendAsync(token);
        const HttpDownloadFileResponse response = co_await send;
        request.TrySetResult(Summarise(response));
    } catch (...) {
        request.TrySetException(std::current_exception());
    }
}

} // namespace

DownloadFileRequest::DownloadFileRequest(std::string url, std::filesystem::path path, std::optional<std::string> eTag,
                                         CancellationToken cancellationToken)
    : url_(std::move(url)), path_(std::move(path)), eTag_(std::move(eTag)),
      cancellationToken_(std::move(cancellationToken))
{
    // Captures the shared task source and not `this`, because the request itself is moved into the
    // queue and copied from there.
    cancellationToken_.OnCancelled(Unowned([source = taskCompletionSource_] { source.SetCancelled(); }));
}

DownloadingQueue::~DownloadingQueue()
{
    EndLife();
    CancelAll();
}

void DownloadingQueue::Enqueue(DownloadFileRequest request)
{
    queue_.push_back(std::move(request));
    if (!inProgress_)
        ExecuteAsync(executionCancellationToken_).Forget();
}

Task<> DownloadingQueue::ExecuteAsync(CancellationToken token)
{
    inProgress_ = true;
    while (!queue_.empty() && !token.IsCancelled()) {
        // The download gets a copy of the request. As copies share their outcome, `CancelAll` can
        // settle the one at the front while its transfer is still running.
        const Task<> download = Download(httpClient_, queue_.front(), token);
        co_await download;
        queue_.pop_front();
    }
    // After a normal end the queue is empty and this does nothing. After a cancellation it settles
    // the tasks that would otherwise stay pending.
    CancelAll();
    inProgress_ = false;
}

void DownloadingQueue::CancelAll()
{
    for (; !queue_.empty(); queue_.pop_front())
        queue_.front().TrySetCanceled();
}

} // namespace framework::analytics

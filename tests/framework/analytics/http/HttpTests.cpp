/*
 * Runs the HTTP client, its repeaters, the download queue and the cross-promotion tracker against
 * real servers on loopback. Each server listens on its own thread and notes what it was asked, so
 * the tests can check both what the caller got and what went over the wire. Meanwhile the test
 * thread runs game frames until a task is done, bounded by real time. An answer that never arrived
 * counts as response code 0 and a logged error, while cancellation and bad arguments come out as
 * exceptions.
 */
#include "framework/analytics/attribution/AppsFlyerCrossPromoTracker.h"
#include "framework/analytics/attribution/XoAppsFlyerManager.h"
#include "framework/analytics/http/DownloadingQueue.h"
#include "framework/analytics/http/EngineHttpClient.h"
#include "framework/analytics/http/HttpExtensions.h"
#include "framework/analytics/http/HttpPolicies.h"
#include "framework/core/Errors.h"
#include "framework/core/identity/AdvertisingIdentifierService.h"
#include "framework/core/services/Services.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/pem.h>

namespace framework::analytics {
namespace {

namespace fs = std::filesystem;
using namespace HttpRequestExtensions;
using httplib::Request;
using httplib::Response;
using Texts = std::vector<std::string>;

/// An HTTPS server on loopback. Its certificate is in date and names its address, but nobody vouches for it.
class SelfSignedServer {
public:
    // Binding here, before the thread starts, fixes the port at once, so Url() is usable as soon
    // as the object exists.
    SelfSignedServer() : server_(certificate_.get(), key_.get()), port_(server_.bind_to_any_port("127.0.0.1"))
    {
        // Counts requests for the root only; the redirects served by the next route leave the
        // count alone.
        server_.Get("/", [this](const Request&, Response&) { ++requestCount_; });
        server_.Get("/to", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("url"));
        });
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
    }
    // Makes the listening call return. Otherwise joining the thread, which happens when the
    // members are destroyed, would wait forever.
    ~SelfSignedServer() { server_.stop(); }

    bool IsRunning() const { return server_.is_running(); }
    std::string Url() const { return fmt::format("https://127.0.0.1:{}", port_); }
    int RequestCount() const { return requestCount_; }

    /// Makes the client trust this server from now on.
    void Trust(const fs::path& file) const
    {
        // Writes the certificate as PEM and names the file in the variable from which OpenSSL
        // takes its default authorities. This holds for the whole process, so the test that calls
        // it has to unset the variable again.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pem(std::fopen(file.c_str(), "w"), std::fclose);
        PEM_write_X509(pem.get(), certificate_.get());
        setenv("SSL_CERT_FILE", file.c_str(), 1);
    }

private:
    // The caller owns the result; certificate_ releases it through its deleter.
    static X509* Certify(EVP_PKEY* key)
    {
        X509* certificate = X509_new();
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Naming itself as issuer and signing with its own key is what makes the certificate
        // self-signed.
        X509_set_issuer_name(certificate, name);
        // Valid from an hour ago to an hour ahead, in seconds relative to now, so that a refusal
        // cannot be put down to the dates.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        // Signing comes last because the signature covers the fields set above.
        X509_sign(certificate, key, EVP_sha256());
        return certificate;
    }

    // The order of these members matters. The certificate is signed with the key, the server takes
    // both, and the port comes from binding the server. The thread is last, so it is destroyed and
    // joined first, while the server it uses still exists.
    std::shared_ptr<EVP_PKEY> key_{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::shared_ptr<X509> certificate_{Certify(key_.get()), &X509_free};
    std::atomic<int> requestCount_ = 0;
    httplib::SSLServer server_;
    int port_;
    std::jthread thread_;
};

/// A real server on loopback, and a client for it.
class Http : public testing::Test, public Trackable {
protected:
    void SetUp() override
    {
        // Keeps a proxy configured in the environment from receiving the loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        fs::create_directories(Files::DataFolder());
        AddRoutes();
        endpoint = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        // The extra slashes check that the client trims its base address: the recorded paths still
        // begin with a single one.
        client = std::make_shared<EngineHttpClient>(endpoint + "///");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        RunUntil([this] { return server_.is_running(); });
    }

    void TearDown() override
    {
        // Set before stopping, because the endless and stalled answers loop until they see it and
        // would otherwise keep their server threads busy.
        isOver_ = true;
        server_.stop();
    }

    /// The transfers take real time, whatever the game's clock says.
    static void RunUntil(const std::function<bool()>& condition)
    {
        // Uses the steady clock, since running frames moves the game's time and not that of the
        // network. After 30 seconds it throws, so a hung transfer fails the test instead of
        // blocking the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("Timed out");
            // The pause gives the transfer real time between frames; the frames let the game side
            // notice that it has finished.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            tests::RunFrames();
        }
    }

    // Asking for the result rethrows whatever ended the task, which is why tests expect exceptions
    // from Await and not from sending.
    template <class T>
    static T Await(const Task<T>& task)
    {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    static fs::path File(const char* name = "file") { return Files::DataFolder() / name; }

    /// The paths and queries that the server was asked for.
    Texts Asked()
    {
        // Server threads append to the list while the test reads it, so a copy is returned under
        // the lock.
        std::scoped_lock lock(mutex_);
        return asked_;
    }

    Texts RetryLines() const { return log.Lines(LogLevel::Info); }

    static std::string Retry(int delay)
    {
        return fmt::format("[BaseRepeater] Retry to perform operation in {} milliseconds.", delay);
    }

    std::string endpoint;
    std::shared_ptr<EngineHttpClient> client;
    tests::LogCapture log;

private:
    void AddRoutes()
    {
        // Records each request before routing, query included, so repeated attempts are listed one
        // by one. Unhandled passes the request on to its route.
        server_.set_pre_routing_handler([this](const Request& request, Response&) {
            std::scoped_lock lock(mutex_);
            asked_.push_back(request.target);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Answers with authorization, content type and body, parted by bars; a missing header
        // leaves its place empty, as in "own||".
        const auto echo = [](const Request& request, Response& response) {
            response.body = fmt::format("{}|{}|{}", request.get_header_value("Authorization"),
                                        request.get_header_value("Content-Type"), request.body);
        };
        server_.Get("/echo.*", echo).Post("/echo", echo);
        server_.Get(R"(/status/(\d+))", [](const Request& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.body = "page";
        });
        // The list already holds the current request, so the first three get 503 and the fourth
        // 200. This works only in a test that has asked for nothing else before.
        server_.Get("/flaky",
                    [this](const Request&, Response& response) { response.status = Asked().size() < 4 ? 503 : 200; });
        // Compares the tag with its quotes, as it stands in the header. A match is answered with
        // 304 and no body.
        server_.Get("/tagged", [](const Request& request, Response& response) {
            response.set_header("etag", "\"v1\"");
            if (request.get_header_value("If-None-Match") == "\"v1\"")
                response.status = 304;
            else
                response.body = "content";
        });
        server_.Get("/to-file",
                    [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        server_.Get("/to", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("url"));
        });
        // Endless, fast or slow.
        server_.Get("/(flood|trickle)", [this](const Request& request, Response& response) {
            // A flood sends 64 KiB at a time without pause, a trickle one byte every half second.
            // Both go on until the fixture ends or the client hangs up.
            const bool floods = request.path == "/flood";
            response.set_chunked_content_provider("text/plain", [this, floods](size_t, httplib::DataSink& sink) {
                const std::string chunk(floods ? 1 << 16 : 1, 'x');
                if (!floods)
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return !isOver_ && sink.write(chunk.data(), chunk.size());
            });
        });
        // Promises 1000 bytes but delivers four. "cut" then gives up on the connection at once,
        // while "stalled" keeps it open until the fixture ends.
        server_.Get("/(cut|stalled)", [this](const Request& request, Response& response) {
            const bool stalls = request.path == "/stalled";
            response.set_content_provider(1000, "text/plain", [this, stalls](size_t, size_t, httplib::DataSink& sink) {
                sink.write("part", 4);
                while (stalls && !isOver_)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            });
        });
    }

    // The thread comes last so that it is joined first, before the server, the list and the mutex
    // it works with are destroyed.
    std::mutex mutex_;
    Texts asked_;
    std::atomic<bool> isOver_ = false;
    httplib::Server server_;
    std::jthread thread_;
};

// The token belongs to the client and is the default; a header set on one request wins there and
// must not leak into the next. Parameters keep their order, and "é" is encoded as its two UTF-8
// bytes.
TEST_F(Http, EncodesTheQueryAndKeepsRequestHeadersToTheRequest)
{
    HttpClientExtensions::SetBasicAuthorizationToken(*client, "token");
    const auto request = SetParameter(SetParameter(client->Get("/echo"), "b &", "x=é#"), "a", 7);
    EXPECT_EQ(Await(SetHeader(request, "Authorization", "own")->SendAsync()).Body(), "own||");
    EXPECT_EQ(Await(client->Get(endpoint + "/echo")->SendAsync()).Body(), "Basic token||");
    EXPECT_EQ(Asked(), (Texts{"/echo?b%20%26=x%3D%C3%A9%23&a=7", "/echo"}));
}

TEST_F(Http, PostsJsonUnlessToldOtherwise)
{
    const auto request = client->Post("/echo", "{}");
    EXPECT_EQ(Await(request->SendAsync()).Body(), "|application/json|{}");
    request->SetPostData("");
    EXPECT_EQ(Await(SetHeader(request, "Content-Type", "text/plain")->SendAsync()).Body(), "|text/plain|");
}

// A line break would let a value or a name add a header of its own. The request must fail before
// anything is sent, as the empty list of paths shows.
TEST_F(Http, RefusesLineBreaksInHeaders)
{
    EXPECT_THROW(Await(SetHeader(client->Get("/echo"), "A", "b\r\nEvil: c")->SendAsync()), std::invalid_argument);
    EXPECT_THROW(Await(SetHeader(client->Get("/echo"), "A\nEvil", "b")->SendAsync()), std::invalid_argument);
    EXPECT_EQ(Asked(), Texts());
}

TEST_F(Http, NetworkErrorsAndOtherSchemesGiveCodeZero)
{
    // In order: a broken transfer, a redirect to a file, a file address, a port where nothing is
    // expected to listen, and TLS spoken to the plain server, whose address gets "https" in place
    // of its first four characters.
    const Texts urls{"/cut", "/to-file", "file:///etc/passwd", "http://127.0.0.1:1/", "https" + endpoint.substr(4)};
    for (const std::string& url : urls) {
        const HttpGetResponse response = Await(AddUniformRepeater(client->Get(url))->SendAsync());
        EXPECT_EQ(response.ResponseCode(), 0) << url;
        EXPECT_EQ(response.Body(), "") << url;
    }
    // One error per address shows that the repeater does not try again after a network failure.
    // The four bytes that "cut" did send are not passed on as a body either.
    EXPECT_EQ(log.Errors(), Texts(urls.size(), "Network exception"));
}

TEST_F(Http, AServerWithAnUntrustedCertificateIsToldNothing)
{
    const SelfSignedServer server;
    RunUntil([&] { return server.IsRunning(); });
    const auto request = SetHeader(client->Get(server.Url()), "Authorization", "secret");
    EXPECT_EQ(Await(request->SendAsync()).ResponseCode(), 0);
    EXPECT_EQ(log.Errors(), Texts{"Network exception"});
    // The connection ends during the handshake, so the request with its authorization header never
    // reaches the server.
    EXPECT_EQ(server.RequestCount(), 0);

    // It was the certificate: a client that accepts any is served.
    httplib::Client credulous(server.Url());
    credulous.enable_server_certificate_verification(false);
    EXPECT_TRUE(credulous.Get("/"));
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(Http, AnHttpsRequestIsRedirectedOnlyToHttps)
{
    const SelfSignedServer server;
    RunUntil([&] { return server.IsRunning(); });
    server.Trust(File("authority.pem"));
    const auto redirected = [&](const std::string& from, const std::string& to) {
        // The target is encoded because it travels as a query value and must come out of it whole.
        return Await(client->Get(from + "/to?url=" + PercentEncode(to))->SendAsync()).ResponseCode();
    };
    EXPECT_EQ(redirected(server.Url(), server.Url() + "/"), 200);
    EXPECT_EQ(server.RequestCount(), 1);
    // The step down to plain text is refused before it is taken: the plain server's list stays
    // empty.
    EXPECT_EQ(redirected(server.Url(), endpoint + "/echo"), 0);
    EXPECT_EQ(Asked(), Texts());
    EXPECT_EQ(log.Errors(), Texts{"Network exception"});
    // Plain text may go on to either.
    EXPECT_EQ(redirected(endpoint, server.Url() + "/"), 200);
    EXPECT_EQ(redirected(endpoint, endpoint + "/echo"), 200);
    EXPECT_EQ(server.RequestCount(), 2);
    unsetenv("SSL_CERT_FILE");
}

TEST_F(Http, NoServerHoldsARequestForeverOrFillsTheMemory)
{
    const auto failure = [&](const char* path, WebRequest::Limits limits) {
        WebRequest request(endpoint + path);
        request.SetLimits(limits);
        request.Start();
        RunUntil([&] { return request.IsDone(); });
        return request.IsNetworkError() ? request.Error() : "none";
    };
    using std::chrono::seconds;
    // The limit of 1 MiB is used up after 16 chunks of 64 KiB, and the next byte ends the
    // transfer.
    EXPECT_EQ(failure("/flood", {.largestText = 1 << 20}), "Failed writing received data to disk/application");
    // Bytes keep arriving every half second, so a limit on silence would not help here; the
    // deadline counts the whole transfer.
    EXPECT_EQ(failure("/trickle", {.deadline = seconds(2)}), "Timeout was reached");
    // The body "page" has exactly four bytes, so a text as long as the limit still passes.
    EXPECT_EQ(failure("/status/200", {.deadline = seconds(2), .largestText = 4}), "none");

    WebRequest download(endpoint + "/flood");
    download.SetDownloadFile(File());
    // A download to a file has a size limit separate from that for text, and it is the one tested
    // here.
    download.SetLimits({.largestFile = 1 << 20});
    download.Start();
    RunUntil([&] { return download.IsDone(); });
    EXPECT_TRUE(download.IsNetworkError());
}

TEST_F(Http, ADownloadLeavesAFileOnlyWhenItIsWhole)
{
    // The success comes first on purpose: it leaves a file at the shared path, so the 400 after it
    // also shows that a failed download does not leave the old file behind.
    const std::vector<std::pair<std::string, int>> cases{
        {"/status/200", 200}, {"/status/400", 400}, {"/status/404", 404}, {"/status/500", 500}, {"/cut", 0}};
    for (const auto& [url, code] : cases) {
        EXPECT_EQ(Await(client->DownloadFile(url, File())->SendAsync()).ResponseCode(), code);
        EXPECT_EQ(Files::Read(File()), code == 200 ? OptionalText("page") : std::nullopt) << url;
    }
    // The last case left no file, so the parent of this path does not exist and the target cannot
    // be opened. That is an exception and not a response code.
    EXPECT_THROW(Await(client->DownloadFile("/echo", File() / "below")->SendAsync()), std::system_error);
}

// The incremental delay grows by a second each time, 1000, 2000, then 3000 cut to the maximum of
// 2500, until the fourth attempt succeeds. The uniform one retries once after 10 and then returns
// the 500 as it is. Four and two attempts make six requests.
TEST_F(Http, RepeatersRetryErrorStatusesAtTheirPace)
{
    const auto incremental = AddIncrementalRepeater(client->Get("/flaky"))->MakeInfinity()->SetMaxDelay(2500);
    EXPECT_EQ(Await(incremental->SendAsync()).ResponseCode(), 200);
    const Task<HttpGetResponse> uniform = AddUniformRepeater(client->Get("/status/500"))->SetDelay(10)->SendAsync();
    EXPECT_EQ(Await(uniform).ResponseCode(), 500);

    EXPECT_EQ(Asked().size(), 6u);
    EXPECT_EQ(RetryLines(), (Texts{Retry(1000), Retry(2000), Retry(2500), Retry(10)}));
}

TEST_F(Http, CancellingEndsTheWaitBetweenAttempts)
{
    const CancellationSource source;
    const auto send = AddUniformRepeater(client->Get("/status/503"))->MakeInfinity()->SendAsync(source.Token());
    // The retry line is logged once the first attempt has failed, so the cancellation falls into
    // the wait and no second request goes out.
    RunUntil([&] { return !RetryLines().empty(); });
    source.Cancel();
    EXPECT_THROW(Await(send), TaskCancelled);
    EXPECT_EQ(Asked().size(), 1u);
}

TEST_F(Http, TheWaiterHoldsASendUntilTheDeviceIsOnline)
{
    Application::SetOnline(false);
    // Without the waiter, a send while offline fails at once with code 0; this is the contrast to
    // the send below.
    EXPECT_EQ(Await(client->Get("/echo")->SendAsync()).ResponseCode(), 0);
    const auto send = AddInternetReachabilityWaiter(client->Get("/echo"))->SendAsync();
    tests::RunSeconds(2.5f);
    EXPECT_FALSE(send.IsDone());
    Application::SetOnline(true);
    EXPECT_EQ(Await(send).ResponseCode(), 200);
}

TEST_F(Http, TheQueueDownloadsInOrderAndSkipsWhatIsCurrent)
{
    const CancellationSource own;
    // One request for each outcome: an error status, an empty address, a file that is current, a
    // request cancelled by its own token, and a file whose tag is outdated.
    const std::vector<DownloadFileRequest> requests{{"/status/404", File("a")},
                                                    {"", File("b")},
                                                    {"/tagged", File("c"), "v1"},
                                                    {"/echo", File("d"), std::nullopt, own.Token()},
                                                    {"/tagged", File("e"), "v0"}};
    DownloadingQueue queue(client);
    for (const DownloadFileRequest& request : requests)
        queue.Enqueue(request);
    own.Cancel();
    // The task counts as cancelled right away, but the queue goes on: the list at the end still
    // contains "/echo".
    EXPECT_EQ(requests[3].GetTask().Status(), TaskStatus::Cancelled);
    RunUntil([&] { return !queue.InProgress(); });

    const auto outcome = [&](int index) {
        const DownloadFileResponse response = requests[index].GetTask().Result();
        return fmt::format("{} {} {}", response.responseCode, response.path.value_or("-").filename().string(),
                           response.eTag.value_or("-"));
    };
    EXPECT_EQ(outcome(0), "404 - -");
    EXPECT_THROW(outcome(1), ArgumentError);
    EXPECT_EQ(outcome(2), "304 - v1");
    EXPECT_EQ(outcome(4), "200 e v1");
    EXPECT_FALSE(fs::exists(File("c")));
    EXPECT_EQ(Files::Read(File("e")), "content");
    // The 404 is asked for twice because the queue tries again once, and the empty address does
    // not appear at all. Tags are given and returned without quotes, though the server compares
    // them with quotes.
    EXPECT_EQ(Asked(), (Texts{"/status/404", "/status/404", "/tagged", "/echo", "/tagged"}));
}

TEST_F(Http, CancellingARunAbortsItsDownloadAndSendsNoMore)
{
    const CancellationSource run;
    const DownloadFileRequest running("/stalled", File());
    const DownloadFileRequest waiting("/echo", File("other"));
    DownloadingQueue queue(client);
    queue.SetExecutionCancellationToken(run.Token());
    queue.Enqueue(running);
    queue.Enqueue(waiting);
    // Once the server has been asked, the first download is under way and stalled, which keeps the
    // second one waiting behind it.
    RunUntil([&] { return !Asked().empty(); });
    ASSERT_TRUE(fs::exists(File()));

    run.Cancel();
    RunUntil([&] { return !queue.InProgress(); });
    EXPECT_EQ(running.GetTask().Status(), TaskStatus::Cancelled);
    EXPECT_EQ(waiting.GetTask().Status(), TaskStatus::Cancelled);
    // The partial file existed a moment ago, so its absence now shows that the abort cleans up.
    // The waiting request is cancelled without being sent.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(Asked(), Texts{"/stalled"});
}

TEST_F(Http, ACrossPromotionClickIsReportedAndOpensTheStore)
{
    Resources::Register("XoAppsFlyerSettings", [this] {
        return std::make_shared<XoAppsFlyerSettings>(XoAppsFlyerSettings::Setup{.clickEndpoint = endpoint + "/echo"});
    });
    Services::CreateServiceSingleton<IAdvertisingIdentifier, AdvertisingIdentifierService>(
        std::make_shared<AdvertisingIdentifierService>());
    std::string opened;
    Application::OnOpenUrl.Subscribe(this, [&](const std::string& url) { opened = url; });

    XoAppsFlyerManager::SetUserConsent(true);
    AppsFlyerCrossPromoTracker tracker;
    tracker.Initialize();
    // The id holds "&" and "/", which must be encoded both in the store address and in the path of
    // the click; unencoded they would split the query or add a path segment.
    tracker.TrackClickAndOpenStore({.storeId = "a&b/c", .mediaSource = "x"}, "menu", "2");
    RunUntil([&] { return !Asked().empty(); });

    EXPECT_EQ(opened, "market://details?id=a%26b%2Fc");
    // The middle of the query is left open; its beginning and its end are pinned, including "c",
    // which is sent even though it is empty.
    EXPECT_TRUE(Asked()[0].starts_with("/echo/a%26b%2Fc?pid=x&c=&")) << Asked()[0];
    EXPECT_TRUE(Asked()[0].ends_with("&advertising_id=" + DeviceIdentity::AdvertisingId()));
}

// The delay is 60 seconds, so after one second it must still be pending. Cancelling ends it, and
// unlike a cancelled send its result does not throw.
TEST(TaskHelpers, ACancelledDelayEndsEarlyAsASuccess)
{
    const CancellationSource source;
    const Task<> delay = TaskExtensions::DelayWithoutException(60'000, source.Token());
    tests::RunSeconds(1);
    EXPECT_FALSE(delay.IsDone());
    source.Cancel();
    ASSERT_TRUE(tests::RunUntil([&] { return delay.IsDone(); }, 1));
    EXPECT_NO_THROW(delay.Result());
}

// A posted call waits for the next frame, so the sum stays 0 until frames run and is then 1 + 2 =
// 3. The other thread has nowhere to post to and gets an exception; had its call been queued, the
// sum would be 33.
TEST(TaskHelpers, OnlyTheMainThreadCanPostToItself)
{
    int sum = 0;
    const Callback<int, int> add = Unowned([&](int a, int b) { sum += a + b; });
    TaskExtensions::PostToOnEngineThread(add, 1, 2);
    std::thread([&] { EXPECT_THROW(TaskExtensions::PostToOnEngineThread(add, 10, 20), EmptyRefError); }).join();
    EXPECT_EQ(sum, 0);
    tests::RunFrames();
    EXPECT_EQ(sum, 3);
}

} // namespace
} // namespace framework::analytics

/*
 * Runs start-up code end to end: the queue that starts services in order and registers them, the
 * services it starts, and ServicesInitializer, which runs a list of adapters on the main or a
 * worker thread. The stages, adapters and callbacks append to one shared trace string, so a single
 * comparison checks what ran, in which order and how it ended. Time passes only where a test runs
 * frames or seconds, which lets it look at the state between a start and its completion.
 */
#include "framework/core/abtest/IAbTestService.h"
#include "framework/core/abtest/RemoteAvailabilityService.h"
#include "framework/core/identity/AdvertisingIdentifierService.h"
#include "framework/core/identity/DeviceInfo.h"
#include "framework/core/identity/HashUtilities.h"
#include "framework/core/persistence/DataStateService.h"
#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/services/Services.h"
#include "framework/core/startup/InitializationQueue.h"
#include "framework/core/startup/InitializationQueueConfiguration.h"
#include "framework/core/startup/ServicesInitializer.h"
#include "framework/core/startup/sample/TestInitializationQueue.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceIdentity.h"
#include "tests/support/Frames.h"
#include "tests/support/Thrown.h"

#include <gtest/gtest.h>

namespace framework::core {
namespace {

using Status = InitializationStatus;
using Texts = std::vector<std::string>;
using tests::RunFrames;
using tests::RunSeconds;

/// What has happened so far, in order.
std::string trace;

// Holds a copy of the text, because the callback runs long after the argument is gone.
Callback<> Note(std::string text)
{
    return Unowned([text] { trace += text; });
}

// Every order number gives a separate interface, so a lookup can tell which of the stages has been
// registered.
template <int Order>
struct IStage {
    virtual ~IStage() = default;
};

/// Reports `Report` as an error; with None it completes instead, a frame later.
template <int Order, Status Report = Status::None>
struct Stage : IInitializableService, IStage<Order> {
    using InitQueueService = InitQueueServiceAttribute<Order, IStage<Order>>;

    // Posting the completion means it arrives after this call has returned, so the queue can be
    // caught waiting. An error is reported straight away, from inside the call.
    void InitializeService(IServiceContainer&, Callback<> onComplete, InitializationErrorCallback onError) override
    {
        trace += std::to_string(Order) + " ";
        if (Report == Status::None)
            Tasks::PostToMainThread(onComplete);
        else
            onError(*this, Report);
    }
};

// Returns the one shared queue with its callbacks set again. Services added through an earlier
// call stay in it.
InitializationQueue& Queue()
{
    return InitializationQueue::Instance()
        .SetOnComplete(Note("done"))
        .SetOnError([](IInitializableService&, Status status) { trace += EnumName(status) + " "; });
}

TEST(InitializationQueue, StartsOneServiceAtATimeInOrderAndRegistersEachAsItReports)
{
    InitializationQueueConfiguration configuration;
    // The bindings are deliberately out of order, with a class name that does not exist and a
    // duplicate among them. Neither may stop the queue, and the duplicate may start only once.
    configuration.AddBinding<Stage<10>>();
    configuration.ServiceBindings().push_back({"NoSuchClass"});
    configuration.AddBinding<Stage<1, Status::Warning>>();
    configuration.AddBinding<Stage<-1>>();
    configuration.AddBinding<Stage<-1>>();
    configuration.AddBinding<Scheduler>(MakeTemplate("Queued", [](SceneObject& root) { root.Add<Scheduler>(); }));

    Queue().Apply(configuration);
    // Only the lowest order has started. It has not reported yet, so it is not registered either.
    EXPECT_EQ(trace, "-1 ");
    EXPECT_EQ(Services::GetService<IStage<-1>>(), nullptr);
    EXPECT_EQ(&Scheduler::Instance(), SceneObject::Find("Queued")->Get<IScheduler>());

    RunFrames(3);
    // A warning is noted but does not hold up the queue, and the service that gave it is still
    // registered.
    EXPECT_EQ(trace, "-1 1 Warning 10 done");
    EXPECT_NE(Services::GetService<IStage<1>>(), nullptr);
}

TEST(InitializationQueue, AFailureStopsItForGood)
{
    Queue().AddService<Stage<1>>().AddService<Stage<2, Status::Failed>>().AddService<Stage<3>>().Apply();
    RunSeconds(1);
    // Stage 3 never starts and "done" never comes, even after a whole second. Stage 1 stays
    // registered, while the failed stage 2 is not.
    EXPECT_EQ(trace, "1 2 Failed ");
    EXPECT_NE(Services::GetService<IStage<1>>(), nullptr);
    EXPECT_EQ(Services::GetService<IStage<2>>(), nullptr);
}

TEST(InitializationQueue, RefusesAnUndeclaredClassAndSkipsOneItCannotMake)
{
    // Has no InitQueueService member, so the queue cannot learn its order or abstraction and
    // refuses it when it is added.
    struct Stray {};
    EXPECT_EQ(tests::Thrown<ArgumentError>([] { Queue().AddService<Stray>(); }),
              "Type Stray must implement by InitQueueServiceAttribute attribute!");
    // The template makes an object without a Scheduler on it. The entry is skipped and the queue
    // still completes.
    Queue().AddService<Scheduler>(MakeTemplate("Empty", [](SceneObject&) {})).Apply();
    EXPECT_EQ(trace, "done");
}

TEST(InitializationQueue, KeepsAServiceThatWasNeededBeforeItsTurn)
{
    // Using the service here creates it before the queue runs. The value must still be there
    // afterwards, which shows that the queue registered this object and did not make a second one.
    DataStateService::Instance().Set("a", 1, false);
    Queue().AddService<DataStateService>().Apply();
    EXPECT_EQ(trace, "done");
    EXPECT_EQ(Services::GetService<IDataStateService>()->TryGet<int>("a"), 1);
}

// Only the switched-off test data matters; the other members are the least the interface allows.
struct SwitchedOff : IAbTestService {
    std::vector<std::shared_ptr<IAbTestData>> TestsData() const override
    {
        const auto data = std::make_shared<RemoteAvailabilityAbTestData>();
        data->isApplicationEnabled = false;
        return {data};
    }
    bool IsReady() const override { return true; }
    void SetTestsData(std::vector<std::shared_ptr<IAbTestData>>) override {}
    bool ShouldUseTestUrl() const override { return false; }
    void SetShouldUseTestUrl(bool) override {}
    std::string RemoteManifestModel() const override { return {}; }
    std::string GetDefaultGroupName() const override { return {}; }
    std::string CurrentGroupName() const override { return {}; }
    Task<> LoadServiceData() override { return Tasks::Completed(); }
    void SetManifest(std::string, std::string, std::string, std::string) override {}
    void ResetAbTestData() override {}
};

TEST(InitializationQueue, TheSampleStartsAllThreeOfItsServices)
{
    using namespace sample;
    const TemplatePtr serviceC = MakeTemplate("Third", [](SceneObject& root) { root.Add<ServiceC>(); });
    // Adding the component is enough to start the sample, so all three services can be looked up
    // on the next lines without running a frame.
    SceneObject::Create("Sample").Add<TestInitializationQueue>({serviceC});
    EXPECT_TRUE(Services::GetService<IServiceA>() && Services::GetService<IServiceB>());
    EXPECT_TRUE(Services::GetRequiredService<IServiceC>().ObjectName().starts_with("Third"));
}

TEST(RemoteAvailabilityService, StopsStartUpOnlyWhenATestSwitchesTheApplicationOff)
{
    Queue().AddService<RemoteAvailabilityService>().Apply();
    Services::CreateServiceSingleton<IAbTestService, SwitchedOff>();
    // The service is still queued from the first run. That run ended in "done" because no A/B test
    // service was registered; with the switch off the same service now fails, so the trace reads
    // "doneFailed ".
    Queue().Apply();
    EXPECT_EQ(trace, "doneFailed ");
}

TEST(DeviceInfo, DerivesItsIdentifierOnceFromTheAdvertisingIdentifier)
{
    Queue().AddService<AdvertisingIdentifierService>().Apply();
    EXPECT_EQ(trace, "done") << "start-up does not wait for the platform";
    const Task<std::string> request = DeviceInfo::RequestDeviceIdAsync(50);
    EXPECT_FALSE(request.IsDone());
    RunSeconds(0.2f);

    // The identifier is the SHA-1 of the advertising identifier followed by the salt. It is also
    // stored, so changing either part would give new installs a different identifier from those
    // already saved.
    const std::string expected =
        HashUtilities::Sha1Hash(DeviceIdentity::AdvertisingId() + DeviceInfo::DeviceIdHashSalt);
    EXPECT_EQ(request.Result(), expected);
    EXPECT_EQ(CustomPlayerPrefs::GetString("deviceIdKey"), expected);

    DeviceIdentity::SetAdvertisingIdSupported(false);
    IAdvertisingIdentifier& service = Services::GetRequiredService<IAdvertisingIdentifier>();
    // The plain call still returns the identifier obtained earlier, although the platform no
    // longer supports it. Passing true brings the changed state to light.
    EXPECT_EQ(service.GetAdvertisingIdentifierAsync().Result(), DeviceIdentity::AdvertisingId());
    EXPECT_EQ(service.GetAdvertisingIdentifierAsync(250, true).Result(), "00000000-0000-0000-0000-000000000000");
}

TEST(DeviceInfo, AStoredIdentifierNeedsNoService)
{
    CustomPlayerPrefs::SetString("deviceIdKey", "stored");
    // No queue has run and no identifier service is registered, so the answer can only come from
    // the stored key, and it is there at once.
    EXPECT_EQ(DeviceInfo::RequestDeviceIdAsync(50).Result(), "stored");
}

TEST(HashUtilities, MatchesThePublishedVectors)
{
    EXPECT_EQ(HashUtilities::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Several arguments are hashed as one joined text, so "a" and "bc" give the digest of "abc".
    EXPECT_EQ(HashUtilities::Sha1Hash("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The message comes first and the key second, and the result is Base64 where the plain hashes
    // are lower-case hex.
    EXPECT_EQ(HashUtilities::SHA256HMAC("what do ya want for nothing?", "Jefe"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(HashUtilities::SHA256HMAC("", ""), "thNnmggU2ex3L5XXeMNfxf8Wl8STcVZTxscSFEKSxa0=");
}

// Stands in for a third-party service whose outcome a test can choose. With StaysSilent the test
// has to raise the result event itself.
struct Adapter : IInitializable {
    enum Behaviour { Succeeds, Fails, Throws, StaysSilent };

    Adapter(std::string name, Behaviour behaviour, bool isAsync) : name(name), behaviour(behaviour), isAsync(isAsync) {}

    bool IsAsyncInitializationEnabled() const override { return isAsync; }
    void PreInitialize() override { trace += "pre-"; }
    void SetUserConsent(bool isGiven) override { hasConsent = isGiven; }
    void Initialize() override
    {
        // Records the thread as well, so the trace shows whether the asynchronous setting was
        // followed.
        trace += name + (Tasks::IsMainThread() ? " " : "(worker) ");
        if (behaviour == Throws)
            throw std::runtime_error("broken");
        if (behaviour != StaysSilent)
            OnServiceInitialized.Raise(*this, behaviour == Fails ? Status::Failed : Status::Success);
    }

    std::string name;
    Behaviour behaviour;
    bool isAsync;
    bool hasConsent = false;
};

std::shared_ptr<Adapter> MakeAdapter(std::string name, Adapter::Behaviour behaviour, bool isAsync = false)
{
    return std::make_shared<Adapter>(std::move(name), behaviour, isAsync);
}

struct Manager : ServicesInitializer {
    Manager()
    {
        OnInitialized.Subscribe([](Status status) { trace += EnumName(status); });
    }
    // Runs after the OnInitialized subscriber, which is why the count follows the status in the
    // trace.
    void AfterInitializationCallback(Status) override { trace += fmt::format(" with {}", AvailableServices().size()); }
};

TEST(ServicesInitializer, StartsEveryServiceInTurnWhateverFails)
{
    Manager manager;
    manager.Initialize({MakeAdapter("a", Adapter::Throws), MakeAdapter("b", Adapter::Succeeds, true),
                        MakeAdapter("c", Adapter::Throws, true), MakeAdapter("d", Adapter::Fails),
                        MakeAdapter("e", Adapter::Succeeds)});
    RunFrames(5);
    // Only the asynchronous adapters get the "pre-" step. The exceptions of a and c and the
    // failure of d do not stop the rest; b and e succeed, giving 2 available services, but a
    // single failure is enough for the overall Failed.
    EXPECT_EQ(trace, "a pre-b(worker) pre-c(worker) d e Failed with 2");
}

TEST(ServicesInitializer, ReportsAtTheUpdateAfterTheLastService)
{
    Manager manager;
    manager.Initialize({});
    // An empty list is reported at once with None and without the later callback. The exchange
    // also clears the trace for the second half.
    EXPECT_EQ(std::exchange(trace, ""), "None");

    const auto slow = MakeAdapter("slow", Adapter::StaysSilent);
    manager.Initialize({MakeAdapter("quick", Adapter::Succeeds), slow});
    // Called while the first run still waits for slow. The trace shows the name once, so the
    // adapter is not started again.
    manager.Initialize({slow});
    RunFrames(3);
    // The warning still counts as available, hence Success with 2, but the report only comes with
    // the next frame.
    slow->OnServiceInitialized.Raise(*slow, Status::Warning);
    EXPECT_EQ(trace, "quick slow ");
    EXPECT_TRUE(slow->hasConsent) << "there is no privacy manager";
    RunFrames();
    EXPECT_EQ(trace, "quick slow Success with 2");
}

TEST(ServicesInitializer, LogsAFailedStartWithItsWorkerTask)
{
    setenv("TUNNELBREAK_DEBUG", "1", 1);
    const tests::LogCapture log;
    Manager manager;
    manager.Initialize({MakeAdapter("here", Adapter::Throws), MakeAdapter("worker", Adapter::Throws, true)});
    RunFrames(3);
    Texts exceptions;
    // Each line is cut before its stack trace, which differs from build to build.
    for (const std::string& line : log.Lines(LogLevel::Info))
        if (line.starts_with("Task "))
            exceptions.push_back(line.substr(0, line.find("with StackTrace")));
    // The adapter that ran on the main thread has no task number, which leaves two spaces in its
    // line.
    EXPECT_EQ(exceptions, (Texts{"Task  Exception Message broken", "Task 1 Exception Message broken"}));
}

} // namespace
} // namespace framework::core

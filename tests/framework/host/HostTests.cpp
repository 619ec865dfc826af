/*
 * Drives application hosts through start, pause, resume and quit, and checks the order in which
 * plugins, handlers and events are called. Handlers and plugins write each call into one shared
 * journal, which a test takes and thereby empties, so each check sees just the steps since the one
 * before. One host can be active at a time, and the wallet model finds its data source through
 * that host. The later tests take the dispatcher, the plugin hub, the model singleton and the
 * storage folders one by one.
 */
#include "framework/core/container/IServiceContainer.h"
#include "framework/host/app/AppHost.h"
#include "framework/host/app/CommonAppHostBuilder.h"
#include "framework/host/data/DataModelSingleton.h"
#include "framework/host/data/DataSourceHub.h"
#include "framework/host/data/FileSystemDataSource.h"
#include "framework/host/storage/StorageServicePlugin.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "tests/support/Frames.h"
#include "tests/support/Thrown.h"

#include <gtest/gtest.h>

namespace framework::host {

namespace {

using Lines = std::vector<std::string>;
using tests::Thrown;
namespace Handlers = AppLifecycleDispatcherExtensions;

Lines journal;

Lines TakeJournal()
{
    // Leaves the journal empty, so that entries do not count again in the next check.
    return std::exchange(journal, {});
}

struct Wallet : DataModelSingleton<Wallet> {
    int coins = 0;

    static FieldList<Wallet> Fields() { return {{"coins", &Wallet::coins}}; }
};

struct Handler : IAppLifecycleHandler {
    explicit Handler(std::string name) : name(std::move(name)) {}

    void OnAppLaunch() override { Note("launch"); }
    void OnAppResume() override { Note("resume"); }
    void OnAppPause() override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }

    // Writes the entry before running the hook, so a hook that throws still shows that its handler
    // was reached.
    void Note(const std::string& step)
    {
        journal.push_back(step + " " + name);
        if (const auto* hook = hooks.TryGet(step))
            (*hook)();
    }

    std::string name;
    // Keyed by the words the four callbacks pass to Note(). A step without an entry is just
    // recorded.
    OrderedMap<std::string, std::function<void()>> hooks;
};

// Each pair of name and layer is a type of its own, which lets several of these plugins live in a
// hub that holds one plugin per type.
template <char Name, int LayerNumber>
struct Plugin : IAppHostPlugin {
    AppHostLayer Layer() const override { return AppHostLayer{LayerNumber}; }
    void Setup(IAppHostBuilder&) override {}
    Task<> ConfigureAsync(IAppHost&) override
    {
        journal.push_back(fmt::format("configure {}", Name));
        return configured;
    }
    Task<> RunAsync(IAppHost& host) override
    {
        journal.push_back(fmt::format("run {}", Name));
        return Tasks::Completed();
    }

    // Completed by default. A test puts a pending task here before the start to hold the host
    // inside the configuring step.
    Task<> configured = Tasks::Completed();
};

// Keeps the pointer and not the text, so the message has to outlive the function. String literals
// do.
std::function<void()> Failing(const char* message)
{
    return [message] { throw std::runtime_error(message); };
}

std::shared_ptr<IAppHost> StartDefaultHost()
{
    const auto host = AppHost::CreateDefault()->Build();
    // Result() rethrows, so a start that fails throws out of this helper.
    host->RunAsync().Result();
    return host;
}

TEST(AppHost, RunsPluginsAndSavesModelsFromLaunchToQuit)
{
    const tests::LogCapture log;
    const auto slow = std::make_shared<Plugin<'A', 90>>();
    // Keeps the layer of A and B in its configuring step, so the test can act while the start is
    // still under way.
    slow->configured = Tasks::Delay(50);
    const auto game = std::make_shared<Handler>("game");
    game->hooks["pause"] = [] { Wallet::Instance()->coins += 10; };
    auto builder = AppHost::CreateDefault();
    builder->AddPlugin(slow)
        .AddPlugin(std::make_shared<Plugin<'B', 90>>())
        .AddPlugin(std::make_shared<Plugin<'C', 100>>());
    const Task<> start = AppHostBuilderExtension::BuildAndRunAsync(*builder, game);
    // The start must go on without its builder.
    builder.reset();

    auto& host = dynamic_cast<CommonAppHost&>(AppHost::RequiredInstance());
    host.AppLaunch.Subscribe([] { journal.push_back("launch event"); });
    host.AppResume.Subscribe([] { journal.push_back("resume event"); });
    host.AppPause.Subscribe([] { journal.push_back("pause event"); });
    host.AppQuit.Subscribe([] { journal.push_back("quit event"); });
    Handlers::Add(host.AppLifecycleDispatcher(), std::make_shared<Handler>("core"), AppHostLayer::Internal);
    // Hiding and showing the application before the launch must leave no pause or resume in the
    // journal.
    Engine::SetHidden(true);
    Engine::SetHidden(false);
    // Layer 100 is configured and run before layer 90 begins. Within layer 90, B waits for A to be
    // configured, and running starts after both are.
    EXPECT_EQ(TakeJournal(), (Lines{"configure C", "run C", "configure A"}));

    ASSERT_TRUE(tests::RunUntil([&] { return start.IsDone(); }));
    // Going forward, the handlers come before the event, and "core" comes first because of its
    // layer. Pausing and quitting go the opposite way.
    EXPECT_EQ(TakeJournal(), (Lines{"configure B", "run A", "run B", "launch core", "launch game", "launch event",
                                    "resume core", "resume game", "resume event"}));
    EXPECT_EQ(host.ServiceContainer().GetService<IAppHost>().get(), &host);
    EXPECT_EQ(SceneObject::Find("KelvraAppHost")->Scene(), SceneId::Persistent);

    Wallet::Instance()->coins = 1;
    Engine::SetHidden(true);
    // The host is already paused, so this second request adds nothing to the journal. The same
    // holds for the resume below.
    host.ProcessAppPause();
    Engine::SetHidden(false);
    host.ProcessAppResume();
    EXPECT_EQ(TakeJournal(),
              (Lines{"pause event", "pause game", "pause core", "resume core", "resume game", "resume event"}));
    EXPECT_TRUE(Files::Read(Files::DataFolder() / "Roaming/Wallet.dat"));

    // Destroying the object makes the host pause and then quit. The coins go from 1 to 11 at the
    // first pause and to 21 at this one, and each pause saves after the hook has run. The file
    // therefore ends with 21 and its backup with 11.
    SceneObject::Find("KelvraAppHost")->DestroyImmediate();
    EXPECT_EQ(TakeJournal(),
              (Lines{"pause event", "pause game", "pause core", "quit event", "quit game", "quit core"}));
    EXPECT_EQ(AppHost::Instance(), nullptr);
    tests::RunFrames();

    StartDefaultHost();
    EXPECT_EQ(Wallet::Instance()->coins, 21);
    auto& source = dynamic_cast<FileSystemDataSource&>(*Wallet::Instance()->DataSource());
    EXPECT_EQ(source.Peek<Wallet>(DataSourceFileKind::Backup)->coins, 11);
    EXPECT_EQ(log.Errors(), Lines{});
}

TEST(AppHost, AFailedStartIsLoggedAndKeepsTheHostActiveButNotLaunched)
{
    const tests::LogCapture log;
    const TaskSource<> failure;
    const auto broken = std::make_shared<Plugin<'A', 10>>();
    broken->configured = failure.GetTask();
    CommonAppHostBuilder builder;
    builder.AddPlugin(broken).AddPlugin(std::make_shared<Plugin<'B', 0>>());
    const Task<> start = AppHostBuilderExtension::BuildAndRunAsync(builder, std::make_shared<Handler>("game"));
    // Continues the start at once, with no frame in between, so the checks can follow directly.
    failure.SetError(std::make_exception_ptr(std::runtime_error("no licence")));

    // The error goes to the log and not into the task, so whoever awaits the start does not see
    // it.
    EXPECT_EQ(start.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(log.Contains("no licence"));
    EXPECT_EQ(TakeJournal(), Lines{"configure A"});
    // The failed host still holds the active place and keeps a second one from starting.
    EXPECT_EQ(Thrown<InvalidOperationError>(StartDefaultHost), "Another application host is already active.");
    EXPECT_THROW(AppHost::Instance()->StorageService(), InvalidOperationError);
    // A builder serves for one host. After that it refuses both another build and a change of its
    // settings.
    EXPECT_THROW(builder.Build(), InvalidOperationError);
    EXPECT_THROW(builder.SetServiceContainer(nullptr), InvalidOperationError);
    // Null is accepted for both services, and building succeeds even while the first host is
    // active.
    EXPECT_NO_THROW(CommonAppHostBuilder().SetServiceContainer(nullptr).SetEventAggregator(nullptr).Build());
}

TEST(AppHost, AQuitCollectsEveryErrorAndStillDetaches)
{
    const auto host = std::dynamic_pointer_cast<CommonAppHost>(StartDefaultHost());
    const auto broken = std::make_shared<Handler>("broken");
    broken->hooks = {{"pause", Failing("pause")}, {"quit", Failing("quit")}};
    // Order -1 puts "sound" ahead of "broken" going forward, so it comes after it in pause and
    // quit.
    Handlers::Add(host->AppLifecycleDispatcher(), std::make_shared<Handler>("sound"), -1);
    Handlers::Add(host->AppLifecycleDispatcher(), broken);
    host->AppQuit.Subscribe(Unowned(Failing("event")));

    EXPECT_EQ(Thrown<AggregateError>([&] { host->ProcessAppQuit(); }),
              "One or more errors occurred. (pause) (event) (quit)");
    // The pause pass ends at the first error, so "sound" gets no pause. The quit pass goes on
    // after an error and still reaches "sound".
    EXPECT_EQ(TakeJournal(), (Lines{"pause broken", "quit broken", "quit sound"}));
    EXPECT_EQ(AppHost::Instance(), nullptr);
}

TEST(AppLifecycleDispatcher, DefersChangesToTheEndOfAPassEvenOneThatFails)
{
    AppLifecycleDispatcher dispatcher;
    const auto first = std::make_shared<Handler>("first");
    const auto leaving = std::make_shared<Handler>("leaving");
    const auto joining = std::make_shared<Handler>("joining");
    // Runs in the middle of a pass. Both changes have to wait, so "leaving" is still called and
    // "joining" is not.
    first->hooks["launch"] = [&] {
        dispatcher.Remove(*leaving);
        Handlers::Add(dispatcher, joining, AppHostLayer::PreApplication, 7);
        EXPECT_FALSE(dispatcher.Contains(*joining));
    };
    leaving->hooks["launch"] = Failing("launch");
    Handlers::Add(dispatcher, leaving);
    Handlers::Add(dispatcher, first, -5);
    Handlers::Add(dispatcher, first, AppHostLayer::Internal);

    // The error from "leaving" ends the pass, but the waiting changes must still be applied
    // afterwards.
    EXPECT_THROW(dispatcher.EnumerateForward(&IAppLifecycleHandler::OnAppLaunch), std::runtime_error);
    EXPECT_EQ(TakeJournal(), (Lines{"launch first", "launch leaving"}));
    Handlers::Add(dispatcher, std::make_shared<Handler>("late"));
    // These are "first", "joining" and "late". Adding "first" a second time did not count, and
    // "leaving" is gone.
    EXPECT_EQ(dispatcher.Count(), 3);
    dispatcher.EnumerateBackward(&IAppLifecycleHandler::OnAppPause);
    EXPECT_EQ(TakeJournal(), (Lines{"pause late", "pause first", "pause joining"}));
}

TEST(AppHostPluginsHub, HoldsOnePluginATypeAndKnowsItFromAStranger)
{
    using Audio = Plugin<'A', 90>;
    AppHostPluginsHub hub;
    const auto audio = std::make_shared<Audio>();
    // Same type but another object. The hub refuses it as a duplicate type, and does not remove
    // its own plugin when asked for this one.
    const auto stranger = std::make_shared<Audio>();
    EXPECT_FALSE(hub.ContainsPlugin(audio.get()));
    EXPECT_THROW(hub.GetPlugin<Audio>(), KeyNotFoundError);

    hub.AddPlugin(audio);
    EXPECT_THROW(hub.AddPlugin(stranger), InvalidOperationError);
    EXPECT_FALSE(hub.RemovePlugin(stranger.get()));
    EXPECT_EQ(&hub.GetPlugin<Audio>(), audio.get());
    EXPECT_TRUE(hub.RemovePlugin(audio.get()));
    EXPECT_FALSE(hub.ContainsChunk(AppHostLayer::PostInternal));
}

TEST(DataModelSingleton, LoadsAgainAfterItsSourceOrItselfIsClosed)
{
    // No host is active yet, so there is no place to load the model from.
    EXPECT_THROW(Wallet::Instance(), InvalidOperationError);
    // The returned pointer is dropped at once, so this reference relies on the active host staying
    // alive by itself.
    IDataSourceHub& hub = StartDefaultHost()->StorageService().DataSources();
    const auto stale = Wallet::Instance();
    stale->coins = 3;
    EXPECT_EQ(Wallet::Instance(), stale);

    hub.CloseAll(true);
    // The old object was saved with 3 and closed, so this loads a new one and brings it to 7.
    Wallet::Instance()->coins += 4;
    // Closing the old object again must not take away the source of the new one, so the count
    // stays at 1.
    stale->Close();
    EXPECT_EQ(hub.Count(), 1);
    Wallet::Instance()->Close();
    EXPECT_EQ(hub.Count(), 0);
    // Closing the live object saved it and removed its source, so the value is read from the file
    // once more.
    EXPECT_EQ(Wallet::Instance()->coins, 7);
}

TEST(StorageService, MapsScopesToFolders)
{
    StorageServiceAndroid android;
    StorageServiceGeneric generic;
    for (IStorageService* service : std::initializer_list<IStorageService*>{&android, &generic}) {
        EXPECT_EQ(service->GetScopeLocation(StorageScope::Local), Files::DataFolder() / "Local");
        EXPECT_EQ(service->GetScopeLocation(StorageScope::Cache), Files::CacheFolder());
        // The dollar sign is part of the expected text and not a placeholder.
        EXPECT_EQ(Thrown<NotImplementedError>([&] { service->GetScopeLocation(StorageScope::Undefined); }),
                  "Unable to determine a root path for storage scope '$Undefined'");
    }
}

} // namespace

} // namespace framework::host

/*
 * Runs the game's life cycle from the engine's callbacks. OnCreate shows the loader and starts the
 * initialization queue; when the queue completes, the post action migrates saved data, opens the
 * main loop and hides the loader. From then on the three update callbacks drive Updater, but only
 * while the game is not paused. Saved state lives in CustomPlayerPrefs and is written on a new
 * level, on pause, on a memory warning and on quitting. The service settings must be registered
 * before the queue starts, and handlers must be subscribed before the call that may raise their
 * event.
 */
#include "game/shell/application/ApplicationManager.h"

#include "framework/android/XoActivity.h"
#include "framework/android/XoApplicationStateRegister.h"
#include "framework/android/XoMemoryWarningManager.h"
#include "framework/android/notifications/NotificationManager.h"
#include "framework/core/events/PrivacyEvents.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/services/Services.h"
#include "framework/core/startup/InitializationQueue.h"
#include "framework/core/startup/InitializationQueueConfiguration.h"
#include "game/level/LevelManager.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/ads/AdvertisingNecessaryInfo.h"
#include "game/shell/application/ServiceSettings.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/reminders/NotificationKeys.h"
#include "game/shell/reminders/Reminders.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/StatisticsManager.h"
#include "game/ui/LoaderScreen.h"
#include "game/ui/widgets/VfxsObserver.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"

namespace game::shell {
namespace {

using namespace framework::android;

/// A player who leaves on or before this level is called back after an hour.
constexpr int kLastNewbieLevel = 2;

/// What is saved about the order and the contents of levels, which another version may have changed.
constexpr std::array kKeysOfOneVersion{
    GamePrefs::LevelCategories,         GamePrefs::CollectedKeys,
    GamePrefs::CollectedTreasures,      GamePrefs::CollectedCollectableObjects,
    GamePrefs::CollectedGoldBars,       GamePrefs::IsFirstBonusLevelSpawned,
    GamePrefs::IsFirstShopLevelSpawned,
};

void ConfigureDisplay()
{
    // The whole record is assigned at once, so a field left out here goes back to its default and
    // does not keep its earlier value.
    Application::Display() = {.targetFrameRate = 60,
                              .verticalSyncCount = 0,
                              .antiAliasing = 0,
                              .orientation = ScreenOrientation::Portrait,
                              .sleepTimeout = -1};
}

/// Unlocking selects, so a gift is given only once: later starts keep the player's own choice.
template <class T>
void GiveOnce(rewards::ItemsShopManager<T>& shop, T item)
{
    if (!shop.IsItemOpened(item))
        shop.UnlockItem(item);
}

// Asked before the save on a new level, before the work done on quitting and before the newbie
// reminder is booked.
bool IsPersonalDataDeleted()
{
    return AdvertisingNecessaryInfo::Instance().IsPersonalDataDeleted();
}

} // namespace

void ApplicationManager::OnCreate()
{
    // Subscribed ahead of the rest, so a deletion detected while this method is still running
    // already reaches DeleteGdprData.
    personalDataDeleting_ = EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>(
        {this, [this](const auto&) { DeleteGdprData(); }});
    SingletonBehaviour::OnCreate();
    XoMemoryWarningManager::RegisterMemoryWarning({this, &ApplicationManager::MemoryWarningCallback});
    XoActivity::SetDebugEnable(CustomDebug::Enable());
    ConfigureDisplay();
    ui::VfxsObserver::Instance().Initialize();
    // No service has been registered or queued by this method yet, so a handler cannot count on
    // one being there.
    OnApplicationLoaded.Raise();

    // The loader is up first, so that it also hides when every service starts at once.
    setup_.loaderScreen->Show();
    setup_.loaderScreen->OnLoaderHide.Subscribe(this, &ApplicationManager::LoaderScreen_OnLoaderHide);
    StartApplication();
}

void ApplicationManager::OnEnable()
{
    XoApplicationStateRegister::OnApplicationEnteredBackground.Subscribe(this, &ApplicationManager::CheckSuspendEvent);
}

void ApplicationManager::OnDisable()
{
    EventDispatcher::Unsubscribe(personalDataDeleting_);
    XoApplicationStateRegister::OnApplicationEnteredBackground.Unsubscribe(this,
                                                                           &ApplicationManager::CheckSuspendEvent);
}

void ApplicationManager::OnDestroy()
{
    SingletonBehaviour::OnDestroy();
    const Transform* workAnchor = PoolManager::Instance().WorkAnchor();
    // Both the anchor and its parent may be missing, in which case there is nothing to destroy.
    if (workAnchor && workAnchor->Parent())
        workAnchor->Parent()->GetObject().Destroy();
    ui::VfxsObserver::Instance().Deinitialize();
}

void ApplicationManager::StartApplication()
{
    // Both records go into the container before the queue is applied, because the services look
    // for them as they start.
    RegisterAnalyticsSettings();
    RegisterAdvertisingSettings();
    // Without a configuration nothing is queued, so neither callback runs and
    // isApplicationInitialized_ stays false.
    if (!InitializationQueueConfiguration::DoesInstanceExist())
        return;

    // The callbacks are set before Apply, which may finish the queue before it returns.
    InitializationQueue::Instance()
        .SetOnComplete({this, &ApplicationManager::OnInitQueueComplete})
        .SetOnError({this, &ApplicationManager::OnInitQueueError})
        .Apply(InitializationQueueConfiguration::Instance());
}

void ApplicationManager::OnInitQueueComplete()
{
    // Handlers run before the advertising listeners and the notifications are set up, and before
    // the saved data is checked for a change of version.
    OnInitQueueCompleted.Raise();
    AdvertisingNecessaryInfo::Instance().InitListeners();
    NotificationManager::Instance().Initialize();
    StartApplicationPostAction();
}

void ApplicationManager::OnInitQueueError(IInitializableService& service, InitializationStatus status)
{
    // Only logs. The main loop is opened from OnInitQueueComplete alone, so a failed start leaves
    // the updates switched off.
    Log::Error("{} {}", TypeName(typeid(service)), status);
}

void ApplicationManager::StartApplicationPostAction()
{
    // With false no reminder can be booked; the call only stamps the time of this start.
    CheckSuspendEvent(false);
    CheckApplicationVersion();
    GiveOnce(Game().Shop()->CarsShop(), rewards::CarSkinType::Camper);
    GiveOnce(Game().Shop()->CharacterSkinsShop(), rewards::CharacterSkinType::Chemist);
    ContentStorage::Instance().InitializatePools();

    // Opens the gate in IsMainLoopRunning. The version check and the gifts come first, so the
    // first update already sees their results.
    isApplicationInitialized_ = true;
    // Once hidden, the loader is destroyed by LoaderScreen_OnLoaderHide, so nothing after this
    // line may use it.
    setup_.loaderScreen->Hide();
    Reminders::BookDaily();
    // A desktop ends a game without pausing it first, so what the last level earned is saved before the next begins.
    if (level::LevelManager* levels = Game().Level())
        levels->OnLevelCreated.Subscribe(this, &ApplicationManager::LevelManager_OnLevelCreated);
    OnApplicationStarted.Raise();
}

void ApplicationManager::LevelManager_OnLevelCreated(level::LevelBase&)
{
    if (!IsPersonalDataDeleted())
        CustomPlayerPrefs::Save();
}

// Compares the saved version with the running one. Any difference counts, so going back to an
// older version clears the keys as well.
void ApplicationManager::CheckApplicationVersion()
{
    const std::string previous = CustomPlayerPrefs::GetString(GamePrefs::ApplicationVersion);
    const std::string running = Application::Version();
    if (previous == running)
        return;

    // Stored before the test for an empty value. Otherwise a first launch would leave no version
    // behind, and a later update would look like a first launch too.
    CustomPlayerPrefs::SetString(GamePrefs::ApplicationVersion, running);
    if (previous.empty())
        return;
    // Only the listed keys go; other saved values, such as the player's unlocked items, are not
    // touched here.
    for (const char* key : kKeysOfOneVersion)
        CustomPlayerPrefs::DeleteKey(key);
    // Raised after the keys are deleted, so a handler that reads them no longer finds the old
    // values.
    OnApplicationVersionChanged.Raise();
}

// Reached from the background event with either value, and once from start-up with false.
void ApplicationManager::CheckSuspendEvent(bool isEnteredBackground)
{
    // The notification service subscribes later than this does, so it still hands the reminder to the platform.
    const GameStatistics* stats = FindGameStats();
    // The limit is inclusive: a player on level 2 gets the reminder, one on level 3 does not.
    // Statistics may not exist yet when the event arrives, hence the null check.
    if (isEnteredBackground && !IsPersonalDataDeleted() && stats && stats->CurrentLevel() <= kLastNewbieLevel)
        Reminders::Book(NotificationKeys::Id::NewbieReturn, TimeSpan::FromHours(1));

    // Stamped on entering and on leaving the background alike, so after a return it holds the
    // moment of the return.
    CustomPlayerPrefs::SetDateTime(GamePrefs::LastBackgroundStateChangeTime, Time::Now());
}

DateTime ApplicationManager::LastBackgroundStateChangeTime() const
{
    // With nothing stored the answer is the present moment, so a caller that measures elapsed time
    // gets about zero and not a huge span.
    return CustomPlayerPrefs::GetDateTime(GamePrefs::LastBackgroundStateChangeTime, Time::Now());
}

bool ApplicationManager::IsMainLoopRunning() const
{
    // The flag is tested first, so Game() is not asked for anything until start-up has finished.
    return isApplicationInitialized_ && !Game().IsGamePaused();
}

void ApplicationManager::OnFixedUpdate()
{
    if (IsMainLoopRunning())
        Updater::Instance().CustomFixedUpdate(Time::FixedDeltaTime());
}

void ApplicationManager::OnUpdate()
{
    // Back must still work when something in the game fails every frame.
    if (IsMainLoopRunning())
        Guarded([] { Updater::Instance().CustomUpdate(Time::DeltaTime()); });
    // Read outside the main loop check, so Back also answers while the game is loading or paused.
    if (Input::WasKeyPressed(Key::Back))
        ClickEscapeButton();
}

void ApplicationManager::OnLateUpdate()
{
    if (IsMainLoopRunning())
        Updater::Instance().CustomLateUpdate(Time::DeltaTime());
}

void ApplicationManager::ClickEscapeButton()
{
    // The first press arms the flag and shows the toast; the scheduled call disarms it after 2
    // seconds. A second press after 1.5 seconds therefore quits, while one after 2.5 seconds
    // counts as a first press again.
    if (shouldQuitApp_) {
        Application::Quit();
    } else {
        shouldQuitApp_ = true;
        XoActivity::ShowToast(ExitMessage);
        const auto closeWindow = [this] { shouldQuitApp_ = false; };
        Scheduler::Instance().CallMethodWithDelay(this, closeWindow, TimeForCloseDouleEscapePress);
    }
    // Raised for every press, including the one that quits.
    OnEscapeButtonClicked.Raise();
}

void ApplicationManager::OnApplicationPause(bool isPaused)
{
    // A mobile system may end a paused application without any further callback, so this can be
    // the last chance to save.
    if (isPaused)
        CustomPlayerPrefs::Save();
    // Raised on resuming too, with false.
    OnApplicationPaused.Raise(isPaused);
}

void ApplicationManager::OnApplicationQuit()
{
    // Returns before the event as well as before the save, so unload handlers do not run once
    // personal data is deleted.
    if (IsPersonalDataDeleted())
        return;

    OnApplicationUnload.Raise();
    CommonStatistics* stats = FindCommonStats();
    // Cleared on the way out and not at the start, so the whole first session still counts as the
    // first launch. It has to precede the save to be kept.
    if (stats && stats->IsFirstLaunch())
        stats->SetIsFirstLaunch(false);
    CustomPlayerPrefs::Save();
}

void ApplicationManager::MemoryWarningCallback()
{
    // Handlers go first, so whatever they change is part of the save that follows.
    OnApplicationMemoryWarning.Raise();
    CustomPlayerPrefs::Save();
}

void ApplicationManager::DeleteGdprData()
{
    Time::SetScale(0);
    // Recorded before the game manager is looked up, so the deletion is remembered even when there
    // is no game to stop.
    CustomPlayerPrefs::SetBool(GamePrefs::IsGdprDataDeleted, true);
    // Taken from the container with a null check, since the event can arrive before the manager
    // has been created.
    auto* game = Services::GetService<IGameManager>();
    if (!game)
        return;

    game->Sounds()->StopAllSounds();
    game->Sounds()->ToogleSoundAvailability(false);
    // IsMainLoopRunning asks for this pause, so it also stops the updates that Updater hands out.
    game->PauseGame(true);
}

void ApplicationManager::ResetPrefs()
{
    // The stored version goes too, so the next start is treated as a first launch and raises no
    // version change.
    CustomPlayerPrefs::DeleteAll();
}

void ApplicationManager::LoaderScreen_OnLoaderHide()
{
    // The event belongs to the loader, so the handler is removed while the loader still exists.
    setup_.loaderScreen->OnLoaderHide.Unsubscribe(this, &ApplicationManager::LoaderScreen_OnLoaderHide);
    setup_.loaderScreen->GetObject().Destroy();
    if (setup_.fakeCamera)
        setup_.fakeCamera->Destroy();
    // Cleared so that the reference does not outlive the destroyed camera.
    setup_.fakeCamera = nullptr;
}

} // namespace game::shell

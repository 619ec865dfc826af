/*
 * Holds the current level and replaces it between plays. CreateLevel builds one from a prefab,
 * hooks its events and shows the main screen, while its Initialize waits for the end of the frame;
 * DestroyCurrentLevel undoes this and keeps a LevelInfo of how it stood. Restarts, skips, the
 * builder and the result flow all come down to this pair, with currentLevel_ null in between. A
 * win goes through the result flow, whose start removes the level and whose end creates the next;
 * a loss only schedules the fail screen.
 */
#include "game/level/LevelManager.h"

#include "framework/advertising/AdTypes.h"
#include "framework/analytics/CommonEvents.h"
#include "framework/core/Errors.h"
#include "framework/core/collections/ArrayExtension.h"
#include "game/builder/BuilderManager.h"
#include "game/level/Interstitial.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/dressing/CustomColorScheme.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/ads/AdvertisingLockReasons.h"
#include "game/shell/analytics/EventsDataCreator.h"
#include "game/shell/application/ApplicationManager.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/rating/RateUsManager.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/utilities/CommonUtills.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "game/ui/widgets/VfxsObserver.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

using framework::advertising::AdPlacementType;
using framework::analytics::CommonEvents;
using LevelResult = CommonEvents::LevelResult;
using rewards::ProposalType;
using ui::UiScreenType;

ui::UiScreenManager& Screens()
{
    return ui::Ui().ScreenManager();
}

void SendLevelFinish(const LevelBase& level, float startTime, LevelResult result)
{
    const int seconds = static_cast<int>(Time::GameTime() - startTime);
    CommonEvents::SendLevelFinish(
        EventsDataCreator::CreateFinishLevelData(GameStats().CurrentLevel(), seconds, level.Name(), result));
}

// A type without its own entry gets the count of the last entry: with 3 for the first type and 5
// for the second, a third gets 5. An empty map gives 0.
template <class LevelType>
int CharactersCount(const OrderedMap<LevelType, int>& counts, LevelType type)
{
    const int* count = counts.TryGet(type);
    return count ? *count : counts.empty() ? 0 : std::prev(counts.end())->second;
}

[[noreturn]] void ThrowMissingLevel()
{
    const LevelsOrderManager& order = *Game().LevelsOrder();
    throw InvalidOperationError(fmt::format("Prefab for current level not found!\n "
                                            "Ordered level category: {},\n "
                                            "current levels:\n "
                                            "common: {},\n "
                                            "bonus: {},\n "
                                            "shop: {}",
                                            order.OrderedLevelCategory(), order.OrderedCommonLevelType(),
                                            order.OrderedBonusLevelType(), order.OrderedShopLevelType()));
}

// Handed to the start screen's Show as a callback; ads are locked only when a rating proposal was
// popped.
void OfferRating()
{
    if (!Game().Proposal()->TryPopProposal(ProposalType::RateUs))
        return;
    Game().RateUs()->ShowRateUs();
    AdvertisingLockReasons::SetLockedForRateUs(true);
}

} // namespace

void LevelManager::OnEnable()
{
    ApplicationManager::OnApplicationStarted.Subscribe(this, &LevelManager::CreateLevel);
    CustomDevContent::OnTestGroundChanged.Subscribe(this, [this](TestGroundType) { ForceRestart(); });
}

void LevelManager::OnDisable()
{
    ApplicationManager::OnApplicationStarted.UnsubscribeAll(this);
    CustomDevContent::OnTestGroundChanged.UnsubscribeAll(this);
}

void LevelManager::CustomUpdate(float deltaTime)
{
    if (currentLevel_)
        currentLevel_->CustomUpdate(deltaTime);
}

void LevelManager::CustomFixedUpdate(float fixedDeltaTime)
{
    if (currentLevel_)
        currentLevel_->CustomFixedUpdate(fixedDeltaTime);
}

void LevelManager::CreateLevel()
{
    const TemplatePtr prefab = ChooseLevelPrefab();
    if (!prefab)
        ThrowMissingLevel();

    currentLevel_ = ObjectCreator::CreateObject<LevelBase>(prefab, setup_.levelAnchor);
    LevelBase& level = *currentLevel_;
    // Initialize is put off to the end of the frame, so the listeners of OnLevelCreated get a
    // level that has no prisoners set up yet.
    StartRoutine(CommonUtills::CallInEndOfFrame({&level, [this, &level] { InitializeLevel(level); }}));
    level.OnLevelFinished.Subscribe(this, &LevelManager::Level_OnLevelFinished);
    level.OnLevelCompleted.Subscribe(this, [this] { OnLevelCompleted.Raise(*currentLevel_); });
    level.OnLevelFinishStarted.Subscribe(this, [this](LevelBase& leaving) { OnLevelFinishStarted.Raise(leaving); });
    setup_.groundVfxMaterial->SetColor(Material::kMainColor, CurrentColorScheme().groundColor);
    OnLevelCreated.Raise(level);

    Game().Camera()->SetIsEnabled(true);
    SetIsLightEnabled(true);
    ShowMainScreen();
    // Set last, because CanRestart takes this flag to mean that currentLevel_ exists.
    isAllowRestart_ = true;
}

// Developer settings go first: a test ground beats the bonus switch, which beats the test level.
// Without any of them the level order decides.
TemplatePtr LevelManager::ChooseLevelPrefab() const
{
    switch (CustomDevContent::testGroundType) {
    case TestGroundType::SmallPieces:
        return setup_.smallPiecesLevelPrefab;
    case TestGroundType::MediumPieces:
        return setup_.mediumPiecesLevelPrefab;
    case TestGroundType::BigPieces:
        return setup_.bigPiecesLevelPrefab;
    case TestGroundType::Test_11_pieces:
        return setup_.elevenPiecesLevelPrefab;
    case TestGroundType::Test_3_pieces:
        return setup_.threePiecesLevelPrefab;
    case TestGroundType::None:
        break;
    }
    if (CustomDevContent::shouldPlayBonusLevel)
        return ContentStorage::Instance().PrefabByType(BonusLevelType::Level_0);
    if (CustomDevContent::shouldPlayTestLevel)
        return ContentStorage::Instance().PrefabByType(CommonLevelType::Level_1000);
    return Game().LevelsOrder()->OrderedLevelPrefab();
}

void LevelManager::InitializeLevel(LevelBase& level)
{
    // It may have been replaced within the frame of its creation.
    if (&level == currentLevel_)
        level.Initialize(GetInitialCharactersCountForCurrentLevel());
}

// Reads the level order, not the prefab, so a developer's choice of prefab leaves the count
// unchanged. A category outside the three gives 0.
int LevelManager::GetInitialCharactersCountForCurrentLevel() const
{
    const AbTestData& tuning = AbTestData::Instance();
    const LevelsOrderManager& order = *Game().LevelsOrder();
    switch (order.OrderedLevelCategory()) {
    case LevelCategoryType::Common:
        return CharactersCount(tuning.charactersCountForCommonLevel, order.OrderedCommonLevelType());
    case LevelCategoryType::Bonus:
        return CharactersCount(tuning.charactersCountForBonusLevel, order.OrderedBonusLevelType());
    case LevelCategoryType::Shop:
        return CharactersCount(tuning.charactersCountForShopLevel, order.OrderedShopLevelType());
    default:
        return 0;
    }
}

void LevelManager::DestroyCurrentLevel()
{
    ui::VfxsObserver::Instance().Clear();
    isAllowRestart_ = false;
    // The fail screen belongs to the level being removed and must not appear over the next one.
    Tweens::Kill(&failScreenDelayTweenIdObject_);
    Game().Camera()->SetIsEnabled(false);
    SetIsLightEnabled(false);
    if (!currentLevel_)
        return;

    LevelBase& level = *currentLevel_;
    // Taken before the teardown, while the counts can still be read.
    lastLevelInfo_ = LevelInfo(level);
    // Unsubscribed before Deinitialize, so that nothing in the teardown can be taken for a result.
    level.OnLevelFinished.UnsubscribeAll(this);
    level.OnLevelCompleted.UnsubscribeAll(this);
    level.OnLevelFinishStarted.UnsubscribeAll(this);
    OnLevelDestroying.Raise(level);
    level.Deinitialize();
    level.GetObject().Destroy();
    // Destroy leaves the object until the end of the frame, so clearing the pointer is what stops
    // its updates now.
    currentLevel_ = nullptr;
}

void LevelManager::SetIsLightEnabled(bool isEnabled)
{
    setup_.lightRoot->SetActive(isEnabled);
}

void LevelManager::ShowMainScreen()
{
    if (!Game().Proposal()->TryPopProposal(ProposalType::FirstRoulette)) {
        ShowStartScreen();
        return;
    }
    // The start screen has to wait until the roulette is hidden, so the callback is attached to
    // the roulette that Show passes in.
    const auto thenStartScreen = [this](ui::UiScreen* roulette) {
        roulette->AddHidenCallback({this, &LevelManager::ShowStartScreen});
    };
    Screens().Show(UiScreenType::Roulette, {this, thenStartScreen});
}

void LevelManager::ShowStartScreen()
{
    Screens().Show(UiScreenType::Start, {}, &OfferRating);
}

void LevelManager::ShowFailScreen()
{
    if (Screens().IsAnyItemsShown())
        Screens().HideCurrentAndShow(UiScreenType::Fail);
    else
        Screens().Show(UiScreenType::Fail);
}

void LevelManager::ShowBuilder()
{
    // Opens once the current screen is hidden. The builder gets both halves of a level swap, one
    // callback to remove the level and one to create it anew.
    const auto showBuilder = [this] {
        Game().Builder()->ShowBuilder(builder::BuilderMode::Decoration, {this, &LevelManager::DestroyCurrentLevel},
                                      {this, &LevelManager::CreateLevel});
    };
    Screens().HideCurrent({}, {}, {this, showBuilder});
}

void LevelManager::PlayLevel()
{
    LevelBase& level = *currentLevel_;
    level.PlayLevel();
    if (CustomDevContent::isCharacterSoundsEnabled)
        Game().Sounds()->Play(ArrayExtension::RandomObject(setup_.playGameSounds));
    // Each start counts, restarts included, and a win sets it back to 0: two losses and a win read
    // 1, 2, 3, then 0.
    GameStats().SetCurrentLevelAttemptCount(GameStats().CurrentLevelAttemptCount() + 1);
    CommonStats().SetMatchesCountSinceAppStart(CommonStats().MatchesCountSinceAppStart() + 1);
    CommonEvents::SendLevelStart(GameStats().CurrentLevel(), level.Name(), EventsDataCreator::CreateStartLevelData());
    levelStartTime_ = Time::GameTime();
    OnLevelPlayed.Raise(level);
}

// CreateLevel sets the flag and DestroyCurrentLevel clears it, so testing it first keeps the
// pointer from being used between levels.
bool LevelManager::CanRestart() const
{
    return isAllowRestart_ && !currentLevel_->IsWon();
}

void LevelManager::Restart(Callback<> callback)
{
    // No ad is requested for a restart that would be refused anyway.
    const bool wantsInterstitial =
        CanRestart() && AdvertisingAbTestData::Instance().isNeedShowInGameRestartInterstitial;
    AfterInterstitial(wantsInterstitial, AdPlacementType::InGameRestart,
                      {this, [this, callback] { BeginRestart(callback); }});
}

void LevelManager::BeginRestart(Callback<> callback)
{
    // Tested again, since the level may have been won or removed while the interstitial was up.
    if (!CanRestart())
        return;
    // Refuses further requests until CreateLevel allows them again, as the rebuild is spread over
    // frames.
    isAllowRestart_ = false;
    SendLevelFinish(*currentLevel_, levelStartTime_, LevelResult::Reload);
    StartRoutine(Rebuild(std::move(callback)));
}

Routine LevelManager::Rebuild(Callback<> callback)
{
    co_await EndOfFrame();
    DestroyCurrentLevel();
    // Keeps the old level's deferred destruction and the new level's creation in different frames.
    co_await EndOfFrame();
    CreateLevel();
    OnLevelRestarted.Raise(*currentLevel_);
    callback();
}

// Unlike Restart it asks for no interstitial, reports no finish and does not wait for a frame to
// end, so PlayLevel runs before the new level's Initialize.
void LevelManager::ForceRestart()
{
    if (!currentLevel_)
        return;
    currentLevel_->RemoveCollectableKeys();
    DestroyCurrentLevel();
    CreateLevel();
    PlayLevel();
}

void LevelManager::Skip()
{
    if (!currentLevel_)
        return;
    // Sent first, as it names the level being left and needs it alive.
    SendLevelFinish(*currentLevel_, levelStartTime_, LevelResult::Skip);
    currentLevel_->RemoveCollectableKeys();
    DestroyCurrentLevel();
    CompleteCurrentLevel();
    CreateLevel();
    PlayLevel();
}

void LevelManager::CompleteCurrentLevel()
{
    Game().LevelsOrder()->CompleteCurrentLevel();
    OnLevelNumberIncreased.Raise();
}

void LevelManager::Level_OnLevelFinished(bool isSuccess)
{
    LevelBase& level = *currentLevel_;
    // Sent before CompleteCurrentLevel, so the report still carries the number of the level just
    // played.
    SendLevelFinish(level, levelStartTime_, isSuccess ? LevelResult::Complete : LevelResult::Fail);
    if (isSuccess) {
        GameStats().SetCurrentLevelAttemptCount(0);
        CompleteCurrentLevel();
        rewards::ResultFlowManager& resultFlow = *Game().ResultFlow();
        // Subscribed before the process is set off, so a start raised within that call is not
        // missed.
        resultFlow.OnProcessStarted.Subscribe(this, &LevelManager::ResultFlow_OnProcessStarted);
        resultFlow.OnProcessFinished.Subscribe(this, &LevelManager::ResultFlow_OnProcessFinished);
        resultFlow.ProcessLevelCompletion();
    } else {
        Tweens::Kill(&failScreenDelayTweenIdObject_);
        Tweens::After(this, FailScreenDelay, {this, &LevelManager::ShowFailScreen})
            .WithId(&failScreenDelayTweenIdObject_);
    }
    // Uses the reference taken above, as currentLevel_ is already null if the result flow started
    // within its call.
    OnLevelFinished.Raise(level, isSuccess);
}

void LevelManager::ResultFlow_OnProcessStarted()
{
    // Each won level subscribes anew, so the handler serves once and removes itself.
    Game().ResultFlow()->OnProcessStarted.UnsubscribeAll(this);
    DestroyCurrentLevel();
}

void LevelManager::ResultFlow_OnProcessFinished()
{
    Game().ResultFlow()->OnProcessFinished.UnsubscribeAll(this);
    // The old level was removed when the process started, so an interstitial here holds up only
    // the creation of the next.
    AfterInterstitial(AdvertisingAbTestData::Instance().isNeedShowInterstitialAfterResult, AdPlacementType::AfterResult,
                      {this, &LevelManager::CreateLevel});
}

} // namespace game::level

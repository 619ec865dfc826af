/*
 * Runs one level from setup to a single reported result. FillLevelObjects must come first, because
 * Initialize uses the parts it finds; Initialize then wires prisoners, policemen and pickups to
 * the handlers here, and Deinitialize undoes that. Touches arrive once the level is played and
 * leave a screen position, which the two update methods turn into a world point for digging and
 * moving. A win runs from CompleteLevel through the car's departure to FinishLevel and
 * ReportResult, while a loss sets isLost_ and enters at FinishLevel.
 */
#include "game/level/LevelBase.h"

#include "framework/advertising/AdTypes.h"
#include "game/level/Interstitial.h"
#include "game/level/LevelResizer.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/camera/LevelCameraController.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/MoveController.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/fights/Policeman.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "game/level/digging/CutController.h"
#include "game/level/digging/RegionGenerator.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/input/TouchManager.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/level/objects/hazards/CameraObstacle.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

/// A copy to loop over, since whoever is called may leave the list.
template <class T>
std::vector<T*> Living(const std::vector<Ref<T>>& list)
{
    std::vector<T*> living;
    for (T* entry : list)
        if (entry)
            living.push_back(entry);
    return living;
}

} // namespace

// Defined here because the header only declares LevelCameraController, and the unique_ptr to it
// needs the complete type for its destruction.
LevelBase::LevelBase() = default;
LevelBase::~LevelBase() = default;

BaseCharactersGroup* LevelBase::CharactersGroup() const
{
    return moveController_ ? moveController_->CharactersGroup() : nullptr;
}

Rect LevelBase::LevelRect() const
{
    return levelResizer_->LevelRect();
}

// Life cycle

void LevelBase::FillLevelObjects()
{
    const SceneObject& root = GetObject();
    cutController_ = root.Get<CutController>();
    moveController_ = root.Get<MoveController>();
    levelEndObject_ = root.GetInChildren<LevelEndObject>();
    levelResizer_ = root.GetInChildren<LevelResizer>();
    // The border is looked up on the resizer's own object, so the resizer has to be found first.
    levelBorder_ = levelResizer_->GetObject().Get<PolygonCollider2D>();
    std::ranges::copy(root.GetAllInChildren<BaseCharacter>(), std::back_inserter(characters_));
    std::ranges::copy(root.GetAllInChildren<Policeman>(), std::back_inserter(policemen_));
    pickups_.Fill(root);
}

void LevelBase::OnEnable()
{
    SoundsManager::OnSoundsEnabledChanged.Subscribe(this, &LevelBase::SoundsManager_OnSoundsEnabledChanged);
}

void LevelBase::OnDisable()
{
    SoundsManager::OnSoundsEnabledChanged.UnsubscribeAll(this);
}

void LevelBase::OnDestroy()
{
    // Matters when no result was reported, as on a restart in mid-play; ReportResult otherwise
    // stops the music earlier.
    StopMusic();
}

void LevelBase::Initialize(int initialCharactersCount)
{
    cutController_->Initialize();
    moveController_->Initialize();
    mainCamera_ = Game().Camera()->MainCamera();
    InitializeCharacters(initialCharactersCount);
    for (CameraObstacle* cameraObstacle : GetObject().GetAllInChildren<CameraObstacle>())
        cameraObstacle->TogglePlay(true);
    OnCharactersCountChanged.Raise(*this);
    // Comes after the cut controller's setup, since the choice depends on its active regions.
    ChooseWorldTouchAnchor();
    // A level whose group starts without prisoners is complete at this point, before it is played.
    CheckCompletion();
    InitializePolicemen();

    pickups_.OnTreasurePickedUp.Subscribe(this, [this] { OnShouldShowPerfect.Raise(PerfectType::Treasure); });
    pickups_.Initialize();
    PlayMusic();
    // The event below tells of later changes, so the current skin has to be applied once by hand.
    ApplyCharacterSkin(GameStats().CurrentCharacterSkinType());
    GameStatistics::OnCharacterSkinChanged.Subscribe(this, &LevelBase::ApplyCharacterSkin);
    cameraController_ = std::make_unique<LevelCameraController>(*this);
}

void LevelBase::InitializeCharacters(int initialCharactersCount)
{
    for (BaseCharacter* character : Living(characters_))
        character->Initialize();

    BaseCharactersGroup& group = *CharactersGroup();
    group.Initialize(initialCharactersCount, CharactersStartAnchors());
    group.OnCharacterLeft.Subscribe(this, &LevelBase::Group_OnCharacterLeft);
    group.OnCharacterFinished.Subscribe(this, [this](BaseCharacter&) { CheckCompletion(); });
    group.OnAllCharactersKilled.Subscribe(this, &LevelBase::Group_OnAllCharactersKilled);

    characters_.insert(characters_.end(), group.Characters().begin(), group.Characters().end());
    for (BaseCharacter* character : Living(characters_))
        character->OnDestroyingStarted.Subscribe(this, &LevelBase::Character_OnDestroyingStarted);
    group.StandUp();
    // Fixed for the rest of the level. With 5 at the start and 2 killed, 3 finishers stay below 5,
    // and completion then depends on the group being empty.
    totalCharactersCount_ = static_cast<int>(characters_.size());
}

void LevelBase::InitializePolicemen()
{
    if (!AbTestData::Instance().allowSpawnPolicemans) {
        for (Policeman* policeman : Living(policemen_))
            policeman->GetObject().Destroy();
        // Destroy takes effect at the end of the frame, so the entries are still there and would
        // be initialised below if the list were kept.
        policemen_.clear();
    }
    for (Policeman* policeman : Living(policemen_)) {
        policeman->Initialize();
        policeman->OnDestroyingStarted.Subscribe(this, &LevelBase::Policeman_OnDestroyingStarted);
    }
    Policeman::OnFightingStateChanged.Subscribe(this, &LevelBase::Policeman_OnFightingStateChanged);
}

void LevelBase::Deinitialize()
{
    // The pending call would end in SetHasActiveFights, which uses the group, so it is cancelled
    // before the group goes.
    Tweens::Kill(&fightFinishedDelayTweenId_);
    cameraController_.reset();
    cutController_->Deinitialize();
    UnsubscribeFromTouches();
    // Ahead of the policemen, whose fights end as they go.
    Policeman::OnFightingStateChanged.UnsubscribeAll(this);
    GameStatistics::OnCharacterSkinChanged.UnsubscribeAll(this);

    // There is no group if the level is replaced before its Initialize ran, and then there is
    // nothing below to undo.
    BaseCharactersGroup* group = CharactersGroup();
    if (!group)
        return;
    group->Deinitialize();
    group->OnCharacterLeft.UnsubscribeAll(this);
    group->OnCharacterFinished.UnsubscribeAll(this);
    group->OnAllCharactersKilled.UnsubscribeAll(this);
    // The event handlers double as teardown for whoever is left, so both ways out undo the same
    // things.
    for (BaseCharacter* character : Living(characters_))
        Character_OnDestroyingStarted(*character);
    for (Policeman* policeman : Living(policemen_))
        Policeman_OnDestroyingStarted(*policeman);
    // After a win ReportResult has already made this call, so it has to tolerate a second one.
    pickups_.Deinitialize();
}

void LevelBase::PlayLevel()
{
    // A repeated call stops here, otherwise each touch would be handled twice.
    if (std::exchange(isPlayed_, true))
        return;
    TouchManager::OnTouchBegan.Subscribe(this, &LevelBase::TouchManager_OnTouch);
    TouchManager::OnTouchMove.Subscribe(this, &LevelBase::TouchManager_OnTouch);
    TouchManager::OnTouchEnded.Subscribe(this, &LevelBase::TouchManager_OnTouchEnded);
    OnLevelPlayed.Raise();
}

void LevelBase::CustomUpdate(float deltaTime)
{
    BaseCharactersGroup* group = CharactersGroup();
    if (!group)
        return;

    // Group_OnCharacterLeft raises the count without testing it, so the test is repeated here each
    // frame, even before play starts.
    CheckCompletion();
    if (isPlayed_ && !isCompleted_) {
        cutController_->Cut(GetTouchWorldPosition(lastTouchPosition_));
        group->CustomUpdate(deltaTime);
        for (BaseCharacter* character : Living(characters_))
            character->CustomUpdate(deltaTime);
    }
    // Outside the condition, so the cut controller goes on updating before play and after
    // completion.
    cutController_->CustomUpdate(deltaTime);
}

void LevelBase::CustomFixedUpdate(float fixedDeltaTime)
{
    if (!CharactersGroup())
        return;

    moveController_->Move(GetTouchWorldPosition(lastTouchPosition_));
    for (BaseCharacter* character : Living(characters_))
        character->CustomFixedUpdate(fixedDeltaTime);
    for (Policeman* policeman : Living(policemen_))
        policeman->CustomFixedUpdate(fixedDeltaTime);
}

// Touches

void LevelBase::ChooseWorldTouchAnchor()
{
    // The first active region wins over the end object, and that over the level itself. Only the z
    // of the chosen position is used later.
    const Component* anchor = this;
    if (levelEndObject_)
        anchor = levelEndObject_;
    if (!cutController_->ActiveRegions().empty())
        anchor = cutController_->ActiveRegions().front();
    worldTouchAnchor_ = anchor->GetTransform().Position();
}

Vec3 LevelBase::ConvertScreenToWorldPosition(Vec2 screenPosition) const
{
    // The distance along z between the camera and the anchor: with the anchor at 2 and the camera
    // at -10 it is 12.
    const float depth = std::abs(worldTouchAnchor_.z - mainCamera_->GetTransform().Position().z);
    return mainCamera_->ScreenToWorldPoint({screenPosition, depth});
}

std::optional<Vec3> LevelBase::GetTouchWorldPosition(std::optional<Vec2> screenPosition) const
{
    if (!screenPosition)
        return std::nullopt;
    return ConvertScreenToWorldPosition(*screenPosition);
}

void LevelBase::TouchManager_OnTouch(int, const TouchInfo& touch)
{
    // A level that is played in the frame of its creation is not initialised yet.
    if (BaseCharactersGroup* group = CharactersGroup()) {
        group->ProcessWorldTouch(ConvertScreenToWorldPosition(touch.CurrentPosition()));
        lastTouchPosition_ = touch.CurrentPosition();
    }
}

void LevelBase::TouchManager_OnTouchEnded(int fingerId, const TouchInfo& touch)
{
    // The last position still counts as a touch before it is forgotten; from then on digging and
    // moving get no point.
    TouchManager_OnTouch(fingerId, touch);
    lastTouchPosition_.reset();
}

void LevelBase::UnsubscribeFromTouches()
{
    TouchManager::OnTouchBegan.UnsubscribeAll(this);
    TouchManager::OnTouchMove.UnsubscribeAll(this);
    TouchManager::OnTouchEnded.UnsubscribeAll(this);
}

// The result

void LevelBase::CheckCompletion()
{
    // A lost level has no members either, and must not be taken for won while its report waits for an interstitial.
    if (!isLost_ && (CharactersGroup()->Characters().empty() || finishedCharactersCount_ >= totalCharactersCount_))
        CompleteLevel();
}

// Takes effect once, whoever calls first. After a win the flag is already set, so the call from
// ReportResult does nothing; after a loss that call is the one that marks the level completed,
// without sending the car off.
void LevelBase::CompleteLevel()
{
    if (std::exchange(isCompleted_, true))
        return;
    UnsubscribeFromTouches();
    if (!isLost_)
        LeaveLevel();
    OnLevelCompleted.Raise();
}

void LevelBase::LeaveLevel()
{
    // From the car to the right edge of the level: an edge at 12 and a car at 7 give 5.
    const float distance = LevelRect().Max().x - levelEndObject_->CarObject()->GetTransform().Position().x;
    OnLevelFinishStarting.Raise(*this);
    levelEndObject_->LeaveLevel(distance, {this, [this] { OnLevelFinishStarted.Raise(*this); }},
                                {this, [this] { FinishLevel(true); }});
}

// Both results pass through here. The report may come later than this call, with updates still
// running in between.
void LevelBase::FinishLevel(bool isVictory)
{
    AfterInterstitial(AdvertisingAbTestData::Instance().isNeedShowInterstitialBeforeResult,
                      framework::advertising::AdPlacementType::BeforeResult,
                      {this, [this, isVictory] { ReportResult(isVictory); }});
}

void LevelBase::ReportResult(bool isVictory)
{
    StopMusic();
    ui::Ui().ScreenManager().HideCurrent();
    if (isVictory) {
        // Those left behind walk on while the screen fades, and what they took would be missing from the next level.
        pickups_.Deinitialize();
        RemoveCollectableKeys();
        Game().Sounds()->Play(SoundsKeys::music_gameplay_01_end);
    }
    // Makes OnLevelCompleted precede OnLevelFinished for a loss too; a win was completed when the
    // car was asked to leave.
    CompleteLevel();
    OnLevelFinished.Raise(isVictory);
}

void LevelBase::RemoveCollectableKeys()
{
    LevelPickups::RemoveCollectableKeys();
}

// Prisoners

void LevelBase::Group_OnCharacterLeft(BaseCharacter&)
{
    ++finishedCharactersCount_;
    OnCharactersCountChanged.Raise(*this);
}

void LevelBase::Group_OnAllCharactersKilled()
{
    // Those left behind by the finish button can still die, but the first result stands.
    if (isCompleted_ || isLost_)
        return;
    // Set ahead of FinishLevel, because CompleteLevel reads it to decide whether the car should
    // leave.
    isLost_ = true;
    FinishLevel(false);
}

void LevelBase::Character_OnDestroyingStarted(BaseCharacter& character)
{
    character.OnDestroyingStarted.UnsubscribeAll(this);
    character.Deinitialize();
    std::erase(characters_, &character);
}

void LevelBase::ApplyCharacterSkin(rewards::CharacterSkinType skin)
{
    for (BaseCharacter* character : Living(characters_))
        character->SkinChanger()->ApplySkin(skin);
}

// Fights

void LevelBase::Policeman_OnDestroyingStarted(Policeman& policeman)
{
    policeman.OnDestroyingStarted.UnsubscribeAll(this);
    policeman.Deinitialize();
    std::erase(policemen_, &policeman);
}

void LevelBase::Policeman_OnFightingStateChanged(Policeman& policeman)
{
    // Any change in a fight cancels the pending end, so the delay counts from the latest one.
    Tweens::Kill(&fightFinishedDelayTweenId_);
    const Policeman* fighter =
        policeman.GetFightingBehaviour()->IsFighting() ? &policeman : CheckActiveFights(policeman);

    // A policeman who rests after a win still counts as fighting, though he has no opponent.
    BaseCharacter* opponent = fighter ? fighter->Opponent() : nullptr;
    // Falls back from the opponent to the policeman still fighting, then to the one who raised the
    // event.
    const Vec3 position = opponent ? opponent->Position() : (fighter ? *fighter : policeman).GetTransform().Position();
    CharactersGroup()->ProcessFighter(opponent, position);
    // True even if the last fight has just ended. With a delay of 1 second and an end at 10, the
    // state drops at 11, unless a new fight at 10.5 cancels that.
    SetHasActiveFights(true);

    if (!fighter)
        Tweens::After(this, GameConfig::Instance().FightFinishDelay(), [this] {
            SetHasActiveFights(false);
        }).WithId(&fightFinishedDelayTweenId_);
}

Policeman* LevelBase::CheckActiveFights(const Policeman& exception) const
{
    for (Policeman* policeman : policemen_)
        if (policeman && policeman != &exception && policeman->GetFightingBehaviour()->IsFighting())
            return policeman;
    return nullptr;
}

void LevelBase::SetHasActiveFights(bool hasActiveFights)
{
    // The exchange returns the old value, so an unchanged state neither touches the group nor
    // raises the event.
    if (std::exchange(hasActiveFights_, hasActiveFights) == hasActiveFights)
        return;
    CharactersGroup()->SetIsMainCharacterFixed(hasActiveFights);
    OnFightsStateChanged.Raise(*this);
}

// Music

void LevelBase::StopMusic()
{
    if (SoundsManager* sounds = musicWrapper_ ? Game().Sounds() : nullptr)
        sounds->Stop(musicWrapper_);
    // Emptied so that a second stop does nothing and the music can start again when sounds are
    // enabled.
    musicWrapper_ = {};
}

void LevelBase::SoundsManager_OnSoundsEnabledChanged(bool isEnabled)
{
    // While a handle is held no second track is started. The base PlayMusic does nothing, so a
    // level that does not override it starts no music here.
    if (isEnabled && !musicWrapper_)
        PlayMusic();
}

} // namespace game::level

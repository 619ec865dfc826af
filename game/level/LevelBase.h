#pragma once

#include "game/level/LevelPickups.h"
#include "game/level/PerfectType.h"
#include "game/shell/feedback/SoundHandle.h"
#include "game/shell/loop/Updater.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class PolygonCollider2D;
} // namespace platform

namespace game::rewards {
enum class CharacterSkinType;
}

namespace game::level {

class BaseCharacter;
class BaseCharactersGroup;
class CutController;
class LevelCameraController;
class LevelEndObject;
class LevelResizer;
class MoveController;
class Policeman;
struct TouchInfo;

/// The root of a level in play. It turns touches into digging, keeps track of prisoners, fights and pickups, and
/// reports one result. `LevelManager` drives it: created, initialised, played, completed, finished.
class LevelBase : public Component, public shell::IUpdatable, public shell::IFixedUpdatable {
public:
    /// After the prisoners are set up, and whenever one leaves for the car.
    static inline Event<LevelBase&> OnCharactersCountChanged;

    /// Once, with true for a win.
    Event<bool> OnLevelFinished;
    Event<> OnLevelCompleted;
    Event<> OnLevelPlayed;
    /// The car is asked to leave; it may still wait for the stars.
    Event<LevelBase&> OnLevelFinishStarting;
    Event<LevelBase&> OnLevelFinishStarted;
    Event<LevelBase&> OnFightsStateChanged;
    Event<PerfectType> OnShouldShowPerfect;

    LevelBase();
    ~LevelBase() override;

    /// Null until the level is initialised.
    BaseCharactersGroup* CharactersGroup() const;
    CutController* GetCutController() const { return cutController_; }
    LevelEndObject* GetLevelEndObject() const { return levelEndObject_; }
    Rect LevelRect() const;
    /// The shape that confines the camera.
    PolygonCollider2D* LevelBorders() const { return levelBorder_; }
    int FinishedCharactersCount() const { return finishedCharactersCount_; }
    int TotalCharactersCount() const { return totalCharactersCount_; }
    bool IsPlayed() const { return isPlayed_; }
    bool IsCompleted() const { return isCompleted_; }
    /// From the moment the car is asked to leave.
    bool IsWon() const { return isCompleted_ && !isLost_; }
    bool HasActiveFights() const { return hasActiveFights_; }

    /// The last step of a level's template: finds the parts and objects that the level works with.
    virtual void FillLevelObjects();
    virtual void Initialize(int initialCharactersCount);
    virtual void Deinitialize();
    virtual void PlayLevel();
    /// Wins with the prisoners who are in the car by now.
    void CompleteLevel();
    /// Forgets which pickups were collected.
    void RemoveCollectableKeys();

    void CustomUpdate(float deltaTime) override;
    void CustomFixedUpdate(float fixedDeltaTime) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Where the group's prisoners appear; those beyond the list appear at the group.
    virtual std::vector<Transform*> CharactersStartAnchors() const { return {}; }
    virtual void PlayMusic() {}
    void SetMusicWrapper(shell::SoundHandle music) { musicWrapper_ = std::move(music); }
    LevelCameraController& CameraController() const { return *cameraController_; }
    /// The point of the ground's face under a screen position.
    Vec3 ConvertScreenToWorldPosition(Vec2 screenPosition) const;

private:
    void InitializeCharacters(int initialCharactersCount);
    void InitializePolicemen();
    void ChooseWorldTouchAnchor();
    void ApplyCharacterSkin(rewards::CharacterSkinType skin);
    std::optional<Vec3> GetTouchWorldPosition(std::optional<Vec2> screenPosition) const;
    void UnsubscribeFromTouches();
    void CheckCompletion();
    void LeaveLevel();
    void FinishLevel(bool isVictory);
    void ReportResult(bool isVictory);
    void StopMusic();
    /// The first policeman other than `exception` who is fighting, or null.
    Policeman* CheckActiveFights(const Policeman& exception) const;
    void SetHasActiveFights(bool hasActiveFights);

    void TouchManager_OnTouch(int fingerId, const TouchInfo& touch);
    void TouchManager_OnTouchEnded(int fingerId, const TouchInfo& touch);
    void Group_OnCharacterLeft(BaseCharacter& character);
    void Group_OnAllCharactersKilled();
    void Character_OnDestroyingStarted(BaseCharacter& character);
    void Policeman_OnDestroyingStarted(Policeman& policeman);
    void Policeman_OnFightingStateChanged(Policeman& policeman);
    void SoundsManager_OnSoundsEnabledChanged(bool isEnabled);

    Ref<CutController> cutController_;
    Ref<MoveController> moveController_;
    Ref<LevelEndObject> levelEndObject_;
    Ref<LevelResizer> levelResizer_;
    Ref<PolygonCollider2D> levelBorder_;
    Ref<Camera> mainCamera_;
    std::vector<Ref<BaseCharacter>> characters_;
    std::vector<Ref<Policeman>> policemen_;
    LevelPickups pickups_;
    std::unique_ptr<LevelCameraController> cameraController_;
    shell::SoundHandle musicWrapper_;
    Trackable fightFinishedDelayTweenId_;
    /// In screen pixels, so that a resting finger goes on digging as the camera moves.
    std::optional<Vec2> lastTouchPosition_;
    Vec3 worldTouchAnchor_{0};
    int finishedCharactersCount_ = 0;
    int totalCharactersCount_ = 0;
    bool isPlayed_ = false;
    bool isCompleted_ = false;
    /// The loss is settled, though an interstitial may still hold back its report.
    bool isLost_ = false;
    bool hasActiveFights_ = false;
};

} // namespace game::level

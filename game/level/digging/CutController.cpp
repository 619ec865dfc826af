#include "game/level/digging/CutController.h"

#include "game/level/LevelManager.h"
#include "game/level/digging/RegionGenerator.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
namespace {

/// The visible hole is this share of a stamp's radius.
constexpr float kHoleShare = 0.7f;
/// How high a hole reaches over a floor that cannot be dug, at least, wherever the finger passes within reach of it:
/// above the 2.1 that a prisoner walks under. A stroke drawn through the feet of prisoners who stand on rock would
/// otherwise leave them a roof at 1.6, which stops them.
constexpr float kHeadroom = 2.4f;

} // namespace

void CutController::OnEnable()
{
    Game().Level()->OnLevelFinished.Subscribe(this, &CutController::Level_OnLevelFinished);
}

void CutController::OnDisable()
{
    if (LevelManager* levels = Game().Level())
        levels->OnLevelFinished.Unsubscribe(this, &CutController::Level_OnLevelFinished);
}

void CutController::Initialize()
{
    const auto regions = GetObject().GetAllInChildren<RegionGenerator>();
    activeRegions_.assign(regions.begin(), regions.end());
    activeDynamicStamps_.clear();
    currentConfig_ = *GameConfig::Instance().DynamicStampConfig();
}

void CutController::Deinitialize()
{
    activeDynamicStamps_.clear();
    currentConfig_ = {};
    StopDigSound();
}

void CutController::Cut(std::optional<Vec3> worldPosition)
{
    if (!worldPosition) {
        StopDigSound();
        return;
    }

    const std::optional<Vec3> raised = RaisedStamp(*worldPosition);
    for (const Collider2D* collider :
         Physics2D::OverlapCircle(*worldPosition, currentConfig_.targetRadius, {setup_.raycastMask})) {
        if (auto* region = collider->GetObject().Get<RegionGenerator>()) {
            activeDynamicStamps_.emplace_back(*region, *worldPosition, currentConfig_);
            if (raised)
                activeDynamicStamps_.emplace_back(*region, *raised, currentConfig_);
            PlayDigFeedback(*worldPosition);
        }
    }
}

std::optional<Vec3> CutController::RaisedStamp(Vec3 finger) const
{
    // The centre has to lie this high over a floor; one that lies up to that much under the finger or over it is one
    // that the finger digs along, and a floor higher than that the finger is inside of, and digs nothing there.
    const float rise = kHeadroom - kHoleShare * currentConfig_.targetRadius;
    if (rise <= 0)
        return std::nullopt;
    std::vector<Hit2D> hits;
    Physics2D::RaycastAll(Vec2(finger) + Vec2(0, rise), -Vec2(kUp), 2 * rise, ContactFilter2D::Solids(setup_.floorMask),
                          hits);
    for (const Hit2D& hit : hits) {
        const Body2D* body = hit.collider->AttachedBody();
        // Loose things are no floor, and the finger must reach the ground under a floor that gives way.
        if ((body && body->Type() != BodyType2D::Static) || hit.collider->GetObject().Get<GroundDestroyedBase>())
            continue;
        if (hit.distance <= 0 || hit.point.y + rise <= finger.y)
            return std::nullopt;
        return Vec3(finger.x, hit.point.y + rise, finger.z);
    }
    return std::nullopt;
}

void CutController::Cut(std::optional<Vec3> worldPosition, float radius)
{
    if (!worldPosition)
        return;
    for (RegionGenerator* region : activeRegions_)
        if (region)
            region->Cut(*worldPosition, radius);
}

void CutController::CustomUpdate(float deltaTime)
{
    activeDynamicStamps_.remove_if([](const DynamicStamp& stamp) { return stamp.IsCompleted(); });

    // Densities only fall, so the order of the stamps within a frame cannot matter.
    for (DynamicStamp& stamp : activeDynamicStamps_)
        stamp.CustomUpdate(deltaTime);
    for (const DynamicStamp& stamp : activeDynamicStamps_)
        if (RegionGenerator* region = stamp.Generator())
            region->RegenerateMesh();
}

void CutController::PlayDigFeedback(Vec3 position)
{
    Game().Taptic()->Play(TapticType::DigTunnel);
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt("Vfx_Ground", position);
    if (!cutAudioWrapper_)
        cutAudioWrapper_ = Game().Sounds()->Play(SoundsKeys::Diging_loop);
}

void CutController::StopDigSound()
{
    if (cutAudioWrapper_)
        Game().Sounds()->Stop(std::exchange(cutAudioWrapper_, {}));
}

void CutController::Level_OnLevelFinished(LevelBase&, bool)
{
    StopDigSound();
}

} // namespace game::level

#include "game/level/digging/CutController.h"

#include "game/level/LevelManager.h"
#include "game/level/digging/RegionGenerator.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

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

    for (const Collider2D* collider :
         Physics2D::OverlapCircle(*worldPosition, currentConfig_.targetRadius, {setup_.raycastMask})) {
        if (auto* region = collider->GetObject().Get<RegionGenerator>()) {
            activeDynamicStamps_.emplace_back(*region, *worldPosition, currentConfig_);
            PlayDigFeedback(*worldPosition);
        }
    }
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

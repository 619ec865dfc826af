/*
 * Waits, makes an announcer widget at the spawn point's last known place, then moves and fades it
 * until it destroys itself.
 */
#include "game/ui/widgets/hud/GuiAnnouncer.h"

#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/ui/widgets/hud/FloatingWidgets.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace game::ui {

void GuiAnnouncer::StartAnimation()
{
    Label& label = *setup_.textLabel;
    // Both tweens share one delay and curve, and Join runs them side by side, so the label reaches
    // the finish point just as it is fully faded.
    const auto timed = [this](const Tween& tween) { return tween.Delayed(setup_.delay).Eased(setup_.curve); };
    Tweens::Sequence(this)
        .Join(timed(Tweens::Move(this, label.GetTransform(), setup_.finishPoint->Position(), setup_.duration)))
        .Join(timed(Tweens::Fade(this, label, 0, setup_.duration)))
        .OnComplete([this] { GetObject().Destroy(); });
}

Routine AnnouncerSpawner::SpawnRoutine()
{
    return SpawnAt(setup_.announcerSpawnPoint);
}

// Static, with the reference taken by value into the coroutine's frame, so nothing here touches
// the spawner after a wait, even when another object runs the routine.
Routine AnnouncerSpawner::SpawnAt(Ref<Transform> spawnPoint)
{
    // The prisoner may be gone before the word is due, and then it shows where he was last seen.
    Vec3 position = spawnPoint->Position();
    for (float waited = 0; waited < AnnouncerSpawnDelay; waited += Time::DeltaTime()) {
        co_await NextFrame();
        if (spawnPoint)
            position = spawnPoint->Position();
    }
    const TemplatePtr announcer = ContentStorage::Instance().PrefabByType(CommonPrefabType::Announcer);
    if (SceneObject* widget = CreateFloatingWidget(announcer, position))
        widget->Get<GuiAnnouncer>()->StartAnimation();
}

} // namespace game::ui

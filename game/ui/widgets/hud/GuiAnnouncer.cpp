#include "game/ui/widgets/hud/GuiAnnouncer.h"

#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/ui/widgets/hud/FloatingWidgets.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace game::ui {

void GuiAnnouncer::StartAnimation()
{
    Label& label = *setup_.textLabel;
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

Routine AnnouncerSpawner::SpawnAt(Ref<Transform> spawnPoint)
{
    co_await WaitSeconds(AnnouncerSpawnDelay);
    if (!spawnPoint)
        co_return;
    const TemplatePtr announcer = ContentStorage::Instance().PrefabByType(CommonPrefabType::Announcer);
    if (SceneObject* widget = CreateFloatingWidget(announcer, spawnPoint->Position()))
        widget->Get<GuiAnnouncer>()->StartAnimation();
}

} // namespace game::ui

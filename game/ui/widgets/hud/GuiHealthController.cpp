/*
 * Makes a full but hidden bar for a fighter, then feeds it health from the fighter's event and
 * moves it after the fighter each frame. healthBar_ is null when no bar could be made, so each
 * handler checks it first.
 */
#include "game/ui/widgets/hud/GuiHealthController.h"

#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/ui/widgets/hud/FloatingWidgets.h"
#include "game/ui/widgets/hud/HealthBar.h"
#include "platform/ui/RectTransform.h"

namespace game::ui {

void GuiHealthController::OnCreate()
{
    const TemplatePtr barTemplate = ContentStorage::Instance().PrefabByType(setup_.healthBarType);
    const SceneObject* const bar = CreateFloatingWidget(barTemplate, GetTransform().Position());
    healthBar_ = bar ? bar->Get<HealthBar>() : nullptr;
    if (!healthBar_)
        return;
    healthBar_->Hide();
    healthBar_->SetCurrentProgress(1);
}

void GuiHealthController::OnEnable()
{
    setup_.fightingBehaviour->OnHealthPointsChanged.Subscribe(
        this, &GuiHealthController::FightingBehaviour_OnHealthPointsChanged);
}

void GuiHealthController::OnDisable()
{
    if (setup_.fightingBehaviour)
        setup_.fightingBehaviour->OnHealthPointsChanged.UnsubscribeAll(this);
}

void GuiHealthController::OnUpdate()
{
    if (!healthBar_)
        return;
    RectTransform& bar = RectOf(*healthBar_);
    // The factor applies per frame, so the bar trails its target by a shrinking gap rather than
    // jumping to it.
    bar.SetAnchoredPosition(
        Slerp(Vec3(bar.AnchoredPosition(), 0), LevelScreenPoint(GetTransform().Position()), LerpFactor));
}

void GuiHealthController::OnDestroy()
{
    // The bar hangs under the in-level root, not under this object, so it has to be removed by
    // hand.
    if (healthBar_)
        healthBar_->GetObject().Destroy();
}

void GuiHealthController::FightingBehaviour_OnHealthPointsChanged(level::FightingBehaviour& fighter)
{
    // A total of zero would divide by zero; 30 of 120 points gives 0.25.
    if (healthBar_ && fighter.TotalHealthPoints() > 0)
        healthBar_->SetCurrentProgress(static_cast<float>(fighter.CurrentHealthPoints()) /
                                       static_cast<float>(fighter.TotalHealthPoints()));
}

} // namespace game::ui

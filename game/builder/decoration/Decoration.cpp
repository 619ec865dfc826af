/*
 * Shows the stages of a decoration cumulatively, each passing the call on to its models.
 * Initialize sets the state at once without dust, while TryUpgrade animates one further stage.
 */
#include "game/builder/decoration/Decoration.h"

#include "game/ui/widgets/Effects.h"

namespace game::builder {

void DecorationModel::Show(bool forced)
{
    BouncingModel::Show(forced);
    if (!forced)
        PlayShowEffect();
}

void DecorationModel::PlayShowEffect()
{
    ui::PlayEffectAt("VFX_Building_Get_XS", GetTransform().Position());
}

void DecorationStage::Show(bool forced)
{
    for (const Ref<DecorationModel>& model : setup_.models)
        model->Show(forced);
}

void DecorationStage::Hide()
{
    for (const Ref<DecorationModel>& model : setup_.models)
        model->Hide();
}

void Decoration::Initialize(int unlockedStagesCount)
{
    currentStageIndex_ = unlockedStagesCount;
    for (int index = 0; index < std::ssize(setup_.stages); ++index) {
        // The reached stage is included: with 3 stages and 1 upgrade, stages 0 and 1 show and 2 is
        // hidden.
        if (index <= currentStageIndex_)
            setup_.stages[index]->Show(true);
        else
            setup_.stages[index]->Hide();
    }
}

bool Decoration::TryUpgrade()
{
    // The signed size matters: with no stages the limit is -1, and the call returns false.
    if (currentStageIndex_ >= std::ssize(setup_.stages) - 1)
        return false;
    setup_.stages[++currentStageIndex_]->Show(false);
    return true;
}

} // namespace game::builder

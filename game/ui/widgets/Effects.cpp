#include "game/ui/widgets/Effects.h"

#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"

namespace game::ui {
namespace {

VfxHandler* PlayOnce(const std::string& key, Transform* anchor)
{
    VfxHandler* const effect = ObjectCreator::CreatVfx(ContentStorage::Instance().FXByKey(key), anchor);
    if (effect) {
        effect->SetAutoDestroy(true);
        effect->Play();
    }
    return effect;
}

} // namespace

VfxHandler* PlayEffectOn(const std::string& key, Transform& anchor)
{
    return PlayOnce(key, &anchor);
}

VfxHandler* PlayEffectAt(const std::string& key, Vec3 position)
{
    VfxHandler* const effect = PlayOnce(key, nullptr);
    if (effect)
        effect->GetTransform().SetPosition(position);
    return effect;
}

} // namespace game::ui

/*
 * Creates a catalogue effect, settles whether it ends by itself and starts it, all in one helper
 * that the three public functions share.
 */
#include "game/ui/widgets/Effects.h"

#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/objects/ObjectCreator.h"

namespace game::ui {
namespace {

VfxHandler* Play(const std::string& key, Transform* anchor, bool autoDestroy)
{
    VfxHandler* const effect = ObjectCreator::CreatVfx(ContentStorage::Instance().FXByKey(key), anchor);
    if (effect) {
        // Set on every use, since VfxHandler::Initialize does not reset this flag.
        effect->SetAutoDestroy(autoDestroy);
        effect->Play();
    }
    return effect;
}

} // namespace

VfxHandler* PlayEffectOn(const std::string& key, Transform& anchor)
{
    return Play(key, &anchor, true);
}

VfxHandler* PlayEffectAt(const std::string& key, Vec3 position)
{
    VfxHandler* const effect = Play(key, nullptr, true);
    // Play passes on a null from the creator, which has no transform to move.
    if (effect)
        effect->GetTransform().SetPosition(position);
    return effect;
}

VfxHandler* PlayKeptEffect(const std::string& key, Transform* anchor)
{
    return Play(key, anchor, false);
}

} // namespace game::ui

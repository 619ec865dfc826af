/*
 * Puts the current location's prison building into a level and paints it. Prison creates the
 * model, and the model paints its stored renderers when the level created event reaches it.
 */
#include "game/level/dressing/Prison.h"

#include "game/builder/LocationsManager.h"
#include "game/level/DestroyChildren.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void PrisonModel::FillRenderers(Transform* meshRoot)
{
    // Replaces the earlier list, so renderers added to the model afterwards are not painted until
    // this runs again.
    const auto renderers = (meshRoot ? meshRoot->GetObject() : GetObject()).GetAllInChildren<Renderer>();
    renderers_.assign(renderers.begin(), renderers.end());
}

void PrisonModel::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    for (const auto& renderer : renderers_) {
        renderer->SetMaterial(colorScheme.prisonMaterial);
        renderer->OwnMaterial().SetColor(Material::kMainColor, colorScheme.prisonColor);
    }
}

void Prison::OnCreate()
{
    // Clears whatever stood under the root first, so that only the new building remains there.
    DestroyChildren(*setup_.modelRoot);
    ObjectCreator::CreateObject(Game().Locations()->CurrentLocationInfo()->prisonModelPrefab, setup_.modelRoot);
}

} // namespace game::level

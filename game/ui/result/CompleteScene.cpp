/*
 * Dresses the result scenes in two steps. FillFields collects the dancers, camera and renderers
 * beforehand; OnCreate then gives the dancers a common skin and dance, and OnStart applies the
 * colours of the current scheme. Derived scenes call the base step first and then add to it or
 * override part of it.
 */
#include "game/ui/result/CompleteScene.h"

#include "game/builder/LocationsManager.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "game/level/dressing/CustomColorScheme.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace game::ui::CompleteScene {

void Character::Initialize()
{
    SkinChanger().SetIsBagVisible(false);
}

void Character::SetCurrentDanceType(DanceType dance)
{
    static constexpr AnimatorKey DanceTypeParameterId = "DanceType";
    // The dance goes to the animator as a float, so the order of the enum values must match what
    // the animator expects.
    setup_.animator->SetFloat(DanceTypeParameterId, static_cast<float>(dance));
}

void SceneController::FillFields()
{
    // Inactive children count too, so a dancer that is switched off in the template is still
    // dressed.
    const std::vector<Character*> characters = GetObject().GetAllInChildren<Character>(Search::IncludeInactive);
    characters_.assign(characters.begin(), characters.end());
}

void SceneController::OnCreate()
{
    // Drawn once, outside the loop: all dancers share the dance, and one scene uses up one entry
    // of the round.
    const DanceType dance = RandomDanceController::PopRandomValue();
    const rewards::CharacterSkinType skin = GameStats().CurrentCharacterSkinType();
    for (const Ref<Character>& character : characters_) {
        character->Initialize();
        character->SetCurrentDanceType(dance);
        character->SkinChanger().SetCurrentSkin(skin);
    }
}

void BonusSceneController::OnCreate()
{
    // The base call has to come first, because it initializes each character and that hides the
    // bag.
    SceneController::OnCreate();
    for (const Ref<Character>& character : Characters())
        character->SkinChanger().SetIsBagVisible(true);
}

void CommonSceneController::FillFields()
{
    SceneController::FillFields();
    cameraController_ = GetObject().GetInChildren<CameraController>(Search::IncludeInactive);
}

void CommonSceneController::FillEnvironmentRenderers(const SceneObject& environmentRoot)
{
    const std::vector<Renderer*> renderers = environmentRoot.GetAllInChildren<Renderer>(Search::IncludeInactive);
    environmentRenderers_.assign(renderers.begin(), renderers.end());
}

void CommonSceneController::OnStart()
{
    const level::CustomColorScheme& scheme = level::CurrentColorScheme();
    cameraController_->MainCamera().SetBackgroundColor(scheme.cameraColor);
    for (const Ref<Renderer>& renderer : environmentRenderers_) {
        // Road renderers may also lie under the environment root. They are skipped here by
        // comparing pointers, and get their own material in the loop below.
        if (std::ranges::count(setup_.roadRenderers, renderer.Get(), &Ref<Renderer>::Get) > 0)
            continue;
        // The material is replaced before the colour is set; the other way round, the colour would
        // go to the material being replaced.
        renderer->SetMaterial(scheme.prisonMaterial);
        renderer->OwnMaterial().SetColor(Material::kMainColor, scheme.prisonColor);
    }
    for (const Ref<Renderer>& renderer : setup_.roadRenderers)
        renderer->SetMaterial(scheme.resultScreenRoadMaterial);
}

void NewCarSceneController::OnStart()
{
    CommonSceneController::OnStart();
    Game().Sounds()->Play(SoundsKeys::item_epic);
}

TemplatePtr TiledBackground::CurrentTilePrefab() const
{
    // Without a current location there is no tile template, and the result is null.
    const level::LocationInfo* const location = Game().Locations()->CurrentLocationInfo();
    return location ? location->resultSceneTilePrefab : nullptr;
}

} // namespace game::ui::CompleteScene

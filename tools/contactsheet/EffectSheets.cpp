/*
 * Plays the catalogue's effects one at a time and shows each at three moments, side by side.
 * FilmAll splits them by whether their object is on the interface layer, so each effect lands on
 * exactly one of the two sheets. The same flag tells Film whether to set up a canvas, and which
 * camera position, background and scale to use.
 */
#include "content/Install.h"
#include "content/Vocabulary.h"
#include "content/level/LevelMaterials.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/ui/widgets/VfxHandler.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tools/contactsheet/Grid.h"

using namespace content;

namespace tools {
namespace {

constexpr int kSide = 124;
// Counted from 1 at 60 frames a second, so 0.1, 0.25 and about 0.53 s in. They must ascend,
// because Film waits for them in turn.
constexpr int kFramesShown[] = {6, 15, 32};

/// Effects that are laid down along a way show nothing while they stand still.
Vec3 StepOf(std::string_view key)
{
    // A step for each frame: by frame 32 the dust has moved 3.52 units, about half the width of
    // the usual view.
    return key == "VFX_Dust_Characters"    ? Vec3(0.11f, 0, 0)
           : key == "VFX_Trail_Characters" ? Vec3(0, -0.24f, 0)
                                           : Vec3(0);
}

Cell Film(const ui::VfxHandler& effect, bool isInterface)
{
    const std::string& key = effect.Type();
    // Large effects are seen from 2.2 times as wide a view: 7.7 units instead of 3.5, or 660
    // instead of 300 for the interface.
    const bool isLarge = key.starts_with("VFX_Building") || key == "Vfx_Bomb" || key.starts_with("VFX_GUIRoulette") ||
                         key.ends_with("Chest");
    const float halfView = (isInterface ? 300.0f : 3.5f) * (isLarge ? 2.2f : 1);

    SceneObject& studio = SceneObject::Create("Studio");
    if (isInterface)
        Canvas::Attach(studio, {.mode = CanvasMode::World});
    SceneObject& eye = studio.AddChild("Camera", isInterface ? Vec3(0, 0, -50) : Vec3(0, 14, -40));
    eye.GetTransform().LookAt({0, isInterface ? 0 : 1, 0});
    const Camera& camera = eye.Add<Camera>({.backgroundColor = Color::Hex(isInterface ? 0x4a4690 : 0x7a5438),
                                            .cullingMask = Layers::kAll,
                                            .orthographic = true,
                                            .orthographicSize = halfView});
    Transform& stage = studio.GetTransform();
    // As a child of the stage, the effect follows its steps and is destroyed along with it.
    effect.GetObject().SourceTemplate()->Instantiate(&stage);

    std::vector<Image> pictures;
    // The number of pictures taken is also the index of the next frame to show, so the loop ends
    // right after frame 32.
    for (int frame = 1; pictures.size() < std::size(kFramesShown); ++frame) {
        stage.SetPosition(stage.Position() + StepOf(key));
        Engine::RunFrame(1 / 60.0f);
        if (frame == kFramesShown[pictures.size()])
            pictures.push_back(camera.Render(kSide, kSide));
    }
    studio.DestroyImmediate();
    return {key, Strip(pictures)};
}

Image FilmAll(bool ofInterface)
{
    Install();
    // This changes the material itself, so once before the first effect is enough.
    GroundVfxMaterial()->color = Color::Hex(0xe0a45c);
    std::vector<Cell> cells;
    for (const std::string& key : ContentStorage::Instance().EffectKeys()) {
        const ui::VfxHandler& effect = *ContentStorage::Instance().FXByKey(key);
        if ((effect.GetObject().Layer() == Layers::kUi) == ofInterface)
            cells.push_back(Film(effect, ofInterface));
    }
    return Grid(cells, 4);
}

} // namespace

Image EffectsSheet()
{
    return FilmAll(false);
}

Image InterfaceEffectsSheet()
{
    return FilmAll(true);
}

} // namespace tools

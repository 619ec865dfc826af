/*
 * Builds the root of the interface, where one camera serves a stack of canvases and the
 * `UiManager` receives pointers to the parts it directs. Those parts are children of the same
 * root, and the camera comes first because the layers point to it. The loader and its camera are
 * separate templates, used by the first scene.
 */
#include "content/ui/UiTemplates.h"
#include "content/ui/kit/Elements.h"
#include "game/level/finish/InGameController.h"
#include "game/level/input/TouchesHandler.h"
#include "game/ui/LoaderScreen.h"
#include "game/ui/UiManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/motion/FadeComponent.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace content {
namespace {

using namespace kit;

// Orders within the interface's sorting layer, from back to front. The loader at 10000 covers the
// fade at 5000, and the fade covers any canvas with a lower order; the gap above -100 leaves room
// for others.
constexpr int kTouchSurfaceOrder = -200;
constexpr int kInGameOrder = -100;
constexpr int kFadeOrder = 5000;
constexpr int kLoaderOrder = 10000;

Camera& AddUiCamera(SceneObject& root)
{
    // Clearing only depth keeps what cameras of a lower order have drawn. The size is half the
    // design height, as an orthographic size counts from the centre: a height of 1000 would give
    // 500. With the canvases at a distance of 2000, they lie midway to the far clip of 4000.
    return root.AddChild("UiCamera", {0, 0, -2000})
        .Add<Camera>({.order = 100,
                      .clear = CameraClear::DepthOnly,
                      .cullingMask = Layers::Mask(Layers::kUi),
                      .orthographic = true,
                      .orthographicSize = Interface::kDesignSize.y / 2,
                      .farClip = 4000});
}

/// Between two scenes no other camera draws; this one shows the colour of the fade there.
void AddEmptyCamera(SceneObject& object)
{
    // The low order makes it draw before the other cameras here, and the empty mask leaves only
    // its background.
    object.Add<Camera>({.order = -1000, .backgroundColor = kInk, .cullingMask = 0});
}

SceneObject& AddLayer(SceneObject& root, std::string name, Camera& camera, int order, bool usesPixels = false)
{
    SceneObject& layer = root.AddChild(std::move(name));
    Canvas::Attach(layer, {.mode = CanvasMode::Camera,
                           .camera = &camera,
                           .planeDistance = 2000,
                           .sortingLayer = SortingLayers::kUi,
                           .sortingOrder = order,
                           .usesPixels = usesPixels});
    return layer;
}

// Fits any manager whose setup has these two roots. Both children are arguments of `Add`, so they
// exist before the manager does.
template <class Manager>
Manager& AddItemManager(SceneObject& root, std::string name)
{
    SceneObject& object = root.AddChild(std::move(name));
    return object.Add<Manager>({.activeItemsRoot = &object.AddChild("Active").GetTransform(),
                                .usedItemsRoot = &object.AddChild("Used").GetTransform()});
}

ui::FadeComponent& AddFade(SceneObject& layer)
{
    // The box fills the layer but starts at zero alpha, so nothing shows until a fade runs. Its
    // ink colour is the one `AddEmptyCamera` clears to, so a full fade and an empty scene look
    // alike.
    return layer.Add<ui::FadeComponent>({.image = &AddBox(layer, Placement::Fill(), kInk.WithAlpha(0)),
                                         .fadeInCurve = EaseCurve(Ease::OutSine),
                                         .fadeOutCurve = EaseCurve(Ease::InSine),
                                         .duration = 0.25f});
}

/// A picture that a layout group centres on the screen at the size its element asks for.
Picture& AddCentredPicture(SceneObject& root)
{
    // The box gets no placement of its own, because the row around it decides its position and
    // size.
    Picture& picture = AddBox(AddRow(root, Placement::Fill(), 0), {}, Color::Black());
    picture.SetCatchesPointer(true);
    // `BuildLoader` fetches this element from the picture's object, so it has to be added here.
    picture.GetObject().Add<LayoutElement>({});
    return picture;
}

} // namespace

void BuildUiManager(SceneObject& root)
{
    // The camera's mask admits only this layer; an object on another one would not be drawn by it.
    root.SetLayer(Layers::kUi);
    Camera& camera = AddUiCamera(root);
    AddEmptyCamera(root.AddChild("EmptyCamera"));
    AddLayer(root, "TouchSurface", camera, kTouchSurfaceOrder).Add<level::TouchesHandler>();
    root.AddChild("MessagePopups")
        .Add<ui::PopupManager>(
            {.messagePopupPrefab = MakeTemplate("MessagePopup", BuildMessagePopup),
             .noInternetPopupPrefab = MakeTemplate("OfflineMessagePopup", BuildOfflineMessagePopup)});
    // The braces evaluate their entries in order, so the children appear as popups, screens,
    // in-game layer and fade. What is seen in front is set by the sorting orders of the canvases.
    root.Add<ui::UiManager>({
        .uiCamera = &camera,
        .popupManager = &AddItemManager<ui::UiPopupManager>(root, "Popups"),
        .screenManager = &AddItemManager<ui::UiScreenManager>(root, "Screens"),
        .inGameController = &AddLayer(root, "InGame", camera, kInGameOrder, true).Add<level::InGameController>(),
        .fadeComponent = &AddFade(AddLayer(root, "Fade", camera, kFadeOrder)),
    });
}

void BuildLoader(SceneObject& root)
{
    Canvas::Attach(root, {.sortingLayer = SortingLayers::kUi, .sortingOrder = kLoaderOrder, .usesPixels = true});
    // Added before the splash so that the splash lies on top of it.
    Picture& back = AddCentredPicture(root);
    Picture& splash = AddCentredPicture(root);
    root.Add<ui::LoaderScreen>({.loaderImage = &splash,
                                .backImage = &back,
                                .loaderLayoutElement = splash.GetObject().Get<LayoutElement>(),
                                .backLayoutElement = back.GetObject().Get<LayoutElement>(),
                                .fadeDuration = 0.3f,
                                .fadeCurve = Curve::EaseInOut()});
}

void BuildLoaderCamera(SceneObject& root)
{
    AddEmptyCamera(root);
}

} // namespace content

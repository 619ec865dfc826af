/*
 * Sizes and places screen canvases and paints the graphics under each canvas. FitToScreen derives
 * size, scale, rotation and position from the screen and the camera, so it runs again whenever a
 * canvas is enabled or its camera or plane distance changes. Draw walks the object tree from the
 * canvas down, parents before children, and hands what it finds to a Painter. The list of enabled
 * canvases is shared by all of them and feeds BackToFront.
 */
#include "platform/ui/Canvas.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Interface.h"
#include "platform/ui/draw/Painter.h"

namespace platform {
namespace {

std::vector<Ref<Canvas>> enabledCanvases;

void PaintTree(const SceneObject& object, Painter& painter, Painter::State state)
{
    if (const auto* group = object.Get<CanvasGroup>())
        state.opacity *= Clamp01(group->Alpha());
    if (state.opacity <= 0)
        return;

    if (const auto* rect = object.Get<RectTransform>()) {
        if (auto* graphic = object.Get<Graphic>(); graphic && graphic->IsEnabled() && graphic->Alpha() > 0) {
            painter.SetState(state);
            graphic->Paint(painter, rect->LocalRect());
        }
        // Clipping starts after the object's own graphic is painted, so a mask cuts its children
        // and not itself.
        if (object.Get<RectMask>())
            state.ClipTo(rect->LocalRect());
    }

    for (const Transform* child : object.GetTransform().Children()) {
        const Vec3 scale = child->LocalScale();
        if (scale.x == 0 || scale.y == 0 || !Canvas::BelongsToParentCanvas(child->GetObject()))
            continue;
        Painter::State childState = state;
        childState.localToCanvas *= Trs(child->LocalPosition(), child->LocalRotation(), scale);
        PaintTree(child->GetObject(), painter, childState);
    }
}

} // namespace

Canvas::Canvas(Setup setup) : setup_(std::move(setup))
{
    SetSortingLayer(setup_.sortingLayer);
    SetSortingOrder(setup_.sortingOrder);
}

Canvas& Canvas::Attach(SceneObject& object, Setup setup)
{
    // The rectangle must be there before FitToScreen, which sets its size.
    if (!object.Get<RectTransform>())
        RectTransform::Attach(object, {});
    if (setup.mode != CanvasMode::World)
        object.SetLayer(Layers::kUi);
    Canvas& canvas = object.Add<Canvas>(std::move(setup));
    canvas.FitToScreen();
    return canvas;
}

CanvasMode Canvas::Mode() const
{
    // Falling back to Overlay here means that code which has seen Mode() return Camera can use
    // `setup_.camera` without a check of its own.
    return setup_.mode == CanvasMode::Camera && !setup_.camera ? CanvasMode::Overlay : setup_.mode;
}

void Canvas::SetCamera(Camera* camera)
{
    setup_.camera = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance)
{
    setup_.planeDistance = distance;
    FitToScreen();
}

Rect Canvas::PixelRect() const
{
    return Rect::FromMinMax({0, 0}, Screen::Size());
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const
{
    if (Mode() != CanvasMode::Camera)
        return {screenPoint, 0};
    return setup_.camera->ScreenToWorldPoint({screenPoint, setup_.planeDistance});
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const
{
    return Mode() == CanvasMode::Camera ? setup_.camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Vec2 Canvas::ScreenToLocal(const Transform& transform, Vec2 screenPoint)
{
    const auto* canvas = transform.GetObject().GetInParent<Canvas>();
    return transform.InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : Vec3(screenPoint, 0));
}

std::vector<Canvas*> Canvas::BackToFront()
{
    std::vector<Canvas*> canvases(enabledCanvases.begin(), enabledCanvases.end());
    // Tuples compare from the left and false sorts before true, so world canvases come first, then
    // those with a camera, then overlays. The negated distance puts a plane at 200 before one at
    // 100. Equal keys keep the order in which the canvases were enabled.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const CanvasMode mode = canvas->Mode();
        const bool hasCamera = mode == CanvasMode::Camera;
        return std::tuple(mode == CanvasMode::Overlay, hasCamera, hasCamera ? canvas->setup_.camera->Order() : 0,
                          canvas->SortingLayer(), canvas->SortingOrder(), hasCamera ? -canvas->PlaneDistance() : 0);
    });
    return canvases;
}

bool Canvas::BelongsToParentCanvas(const SceneObject& child)
{
    return child.IsActiveSelf() && !child.Get<Canvas>();
}

DrawPass Canvas::Pass() const
{
    return Mode() == CanvasMode::Overlay ? DrawPass::Overlay : DrawPass::Transparent;
}

bool Canvas::IsSeenBy(const Camera& camera) const
{
    return Mode() == CanvasMode::Camera ? setup_.camera == &camera : Drawable::IsSeenBy(camera);
}

void Canvas::Draw(const View&, DrawList& list)
{
    Painter painter(list, GetTransform().LocalToWorld(), Mode() == CanvasMode::World);
    PaintTree(GetObject(), painter, {});
    painter.Flush();
}

void Canvas::OnEnable()
{
    enabledCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    std::erase(enabledCanvases, this);
}

void Canvas::FitToScreen()
{
    if (Mode() == CanvasMode::World)
        return;
    const Vec2 size = Screen::Size() / (setup_.usesPixels ? 1 : Interface::DesignScale());
    RectOf(*this).SetSize(size);

    Transform& transform = GetTransform();
    const Vec3 center = ScreenToWorld(Screen::Size() * 0.5f);
    // The height of the screen in world units, measured on the canvas's plane. An overlay on 1080
    // pixels with a design scale of 1.5 has a `size.y` of 720, so its scale is 1080 / 720 = 1.5,
    // or 0.75 under a parent scaled by 2. A parent scale of zero cannot be divided out and gives
    // 1.
    const float worldHeight = glm::distance(ScreenToWorld({0, 0}), ScreenToWorld({0, Screen::Size().y}));
    const float parentScale = transform.Parent() ? transform.Parent()->LossyScale().y : 1;
    const Vec3 scale(parentScale == 0 ? 1 : worldHeight / size.y / parentScale);
    const Quat rotation = Mode() == CanvasMode::Camera ? setup_.camera->GetTransform().Rotation() : Quat();
    if (transform.LocalScale() != scale)
        transform.SetLocalScale(scale);
    if (transform.Rotation() != rotation)
        transform.SetRotation(rotation);
    if (transform.Position() != center)
        transform.SetPosition(center);
}

void DesignScaler::OnLateUpdate()
{
    const Vec3 scale(Interface::DesignScale());
    if (GetTransform().LocalScale() != scale)
        GetTransform().SetLocalScale(scale);
}

} // namespace platform

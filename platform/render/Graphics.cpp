/*
 * Gathers the enabled cameras, lights and drawables into a snapshot and turns it into passes of a
 * draw list: camera passes first, then one in screen pixels for the overlay. A pass is begun
 * before anything is added to it, because its view decides how vertices are lit and placed. Meshes
 * without an object wait in a list shared by the pictures of one frame. Painting the filled list
 * is a separate step on the graphics device.
 */
#include "platform/render/Graphics.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/gl/Device.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

struct LooseMesh {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 localToWorld;
    int frame;
};

/// Those of this frame.
std::vector<LooseMesh>& LooseMeshes()
{
    static std::vector<LooseMesh> meshes;
    // Old entries go whenever the list is asked for, so no end-of-frame step is needed: one
    // stamped 10 serves several pictures in frame 10 and is gone at the first call in frame 11.
    std::erase_if(meshes, [](const LooseMesh& loose) { return loose.frame != Time::FrameCount(); });
    return meshes;
}

/// The enabled components that take part in a picture.
struct Stage {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Drawable*> drawables;

    Stage()
    {
        for (Component* component : SceneObject::FindAll<Component>()) {
            // Comparing exact types is cheap and settles transforms, cameras and lights before the
            // costlier dynamic_cast looks for a `Drawable` base.
            const std::type_info& type = typeid(*component);
            if (type == typeid(Transform) || !component->IsActiveAndEnabled())
                continue;
            if (type == typeid(Camera))
                cameras.push_back(static_cast<Camera*>(component));
            else if (type == typeid(Light))
                lights.push_back(static_cast<Light*>(component));
            else if (auto* drawable = dynamic_cast<Drawable*>(component))
                drawables.push_back(drawable);
        }
        // Stable, so cameras of equal order stay as they were found.
        std::ranges::stable_sort(cameras, {}, &Camera::Order);
    }

    /// A light of the camera's own scene, or else one that is kept across scenes.
    Lighting LightingFor(const Camera& camera) const
    {
        for (const SceneId scene : {camera.GetObject().Scene(), SceneId::Persistent})
            for (const Light* light : lights)
                if (light->GetObject().Scene() == scene)
                    return light->WorldLighting();
        return {};
    }
};

/// Opaque things go first, from near to far, so that hidden pixels fail the depth test before they are shaded.
void DrawSorted(const std::vector<Drawable*>& drawables, const View& view, DrawList& list)
{
    struct Entry {
        std::tuple<DrawPass, int, int, float> key;
        Drawable* drawable;
    };
    std::vector<Entry> entries;
    for (Drawable* drawable : drawables) {
        const DrawPass pass = drawable->Pass();
        if (view.camera ? pass == DrawPass::Overlay || !drawable->IsSeenBy(*view.camera) : pass != DrawPass::Overlay)
            continue;
        // Measured along the view direction, not straight to the point, so things on one plane
        // facing the camera tie.
        const float distance = view.camera ? glm::dot(drawable->SortingPoint() - view.position, view.forward) : 0;
        // A NaN would break the strict order that sorting needs.
        const float depth = std::isfinite(distance) ? distance : 0;
        // The smallest key is drawn first: opaque things at 3 and 8 come as 3, 8, while blended
        // ones get -3 and -8 and come as 8, 3.
        if (pass == DrawPass::Opaque)
            entries.push_back({{pass, 0, 0, depth}, drawable});
        else
            entries.push_back({{pass, drawable->SortingLayer(), drawable->SortingOrder(), -depth}, drawable});
    }
    std::ranges::stable_sort(entries, {}, &Entry::key);
    for (const Entry& entry : entries)
        Guarded([&] { entry.drawable->Draw(view, list); });
}

void AddCameraPass(const Stage& stage, const Camera& camera, Vec2 size, DrawList& list)
{
    View view = camera.ViewOfSize(size);
    // Set before `BeginPass`, since meshes are lit as they are added to the pass.
    view.lighting = stage.LightingFor(camera);
    const bool clears = camera.Clear() == CameraClear::Background;
    list.BeginPass(view, clears ? std::optional(camera.BackgroundColor()) : std::nullopt);
    if (Layers::Contains(camera.CullingMask(), Layers::kDefault))
        for (const LooseMesh& loose : LooseMeshes())
            list.AddMesh(*loose.mesh, *loose.material, loose.localToWorld);
    DrawSorted(stage.drawables, view, list);
}

// Maps pixels to clip space: at a width of 800, x is scaled by 0.0025 and shifted by -1, so 0, 400
// and 800 land on -1, 0 and 1. Depth comes out as 0. The camera is left unset, by which
// `DrawSorted` knows the overlay.
View PixelView(Vec2 size)
{
    View view{.size = size};
    view.worldToClip[0][0] = 2 / size.x;
    view.worldToClip[1][1] = 2 / size.y;
    view.worldToClip[2][2] = 0;
    view.worldToClip[3] = {-1, -1, 0, 1};
    return view;
}

} // namespace

void Graphics::CollectScreen(DrawList& list)
{
    const Stage stage;
    // Whatever comes before the last camera that clears the screen would only be painted over.
    size_t first = 0;
    // If no camera clears, `first` stays 0 and all of them are drawn.
    for (size_t i = 0; i < stage.cameras.size(); ++i)
        if (stage.cameras[i]->Clear() == CameraClear::Background)
            first = i;
    for (size_t i = first; i < stage.cameras.size(); ++i)
        AddCameraPass(stage, *stage.cameras[i], Screen::Size(), list);

    const View overlay = PixelView(Screen::Size());
    list.BeginPass(overlay, std::nullopt);
    DrawSorted(stage.drawables, overlay, list);
}

void Graphics::CollectCamera(const Camera& camera, Vec2 size, DrawList& list)
{
    AddCameraPass(Stage(), camera, size, list);
}

Image Graphics::Render(const DrawList& list, int width, int height)
{
    return gl::Device::Current().RenderImage(list, width, height);
}

Graphics::Screenshot Graphics::TakeScreenshot()
{
    DrawList list;
    CollectScreen(list);
    // Opaque black underneath makes places that nothing has painted come out black instead of
    // transparent.
    Image image(Screen::Width(), Screen::Height(), Color::Black());
    image.Blend(Render(list, image.width, image.height), 0, 0);
    return {std::move(image), list.Stats()};
}

void Graphics::DrawMesh(MeshPtr mesh, MaterialPtr material, const Mat4& localToWorld)
{
    // The camera pass dereferences both pointers, so an entry with a null one must not get into
    // the list.
    if (mesh && material)
        LooseMeshes().push_back({std::move(mesh), std::move(material), localToWorld, Time::FrameCount()});
}

} // namespace platform

#include "content/effects/Effect.h"

#include "content/catalogue/Catalogue.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"
#include "game/ui/widgets/VfxHandler.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace content {
namespace {

constexpr int kOverTheLevel = 10;

/// Puts an effect on the layer of its anchor, so that the camera of a secondary scene sees it.
class AnchorLayerFollower final : public Component {
    void OnParentChanged() override
    {
        const Transform* anchor = GetTransform().Parent();
        const int layer = anchor ? anchor->GetObject().Layer() : Layers::kDefault;
        for (const Transform* part : GetObject().GetAllInChildren<Transform>(Search::IncludeInactive))
            part->GetObject().SetLayer(layer);
    }
};

/// Sorts an effect just over the canvas it hangs under, and so under any popup. Without one it belongs to the screen
/// that is up, and is given that screen's scale too.
class CanvasFollower final : public Component {
    void OnLateUpdate() override
    {
        const Canvas* canvas = GetObject().GetInParent<Canvas>();
        if (const Canvas* below = canvas ? canvas : ActiveScreenCanvas())
            for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>())
                system->SetSortingOrder(below->SortingOrder() + 1);
        if (!canvas)
            GetTransform().SetLocalScale(Vec3(DesignUnit()));
    }

    static const Canvas* ActiveScreenCanvas()
    {
        const auto* screen = ui::Ui().ScreenManager().ActiveItem();
        return screen ? screen->GetObject().Get<Canvas>() : nullptr;
    }

    float DesignUnit() const
    {
        const Camera& camera = ui::Ui().UiCamera();
        const Vec3 position = GetTransform().Position();
        const Vec3 onScreen = camera.WorldToScreenPoint(position);
        constexpr float kSpan = 1000;
        return glm::distance(position, camera.ScreenToWorldPoint(onScreen + kUp * kSpan * Interface::DesignScale())) /
               kSpan;
    }
};

void BuildEffect(SceneObject& root, const std::string& key, Stage stage, EffectShelf::Layers layers, Vec3 offset)
{
    const bool isInterface = stage == Stage::Interface;
    root.SetLayer(isInterface ? Layers::kUi : stage == Stage::Builder ? Layers::kSecondaryScene : Layers::kDefault);
    // Each layer is a child of the one before: the first plays them all, and they are drawn in that order.
    SceneObject* parent = &root;
    for (ParticleSetup& layer : layers) {
        layer.playsOnEnable = true;
        layer.look.depthTest = stage == Stage::Scene || stage == Stage::Builder;
        layer.motion.isAttached = layer.motion.isAttached || isInterface;
        parent = &parent->AddChild("Particles", parent == &root ? offset : Vec3(0));
        auto& system = parent->Add<ParticleSystem>(std::move(layer));
        system.SetSortingLayer(isInterface ? SortingLayers::kUi : SortingLayers::kDefault);
        system.SetSortingOrder(stage == Stage::Level ? kOverTheLevel : 0);
    }
    root.Add<ui::VfxHandler>({.rootSystem = root.GetInChildren<ParticleSystem>(Search::IncludeInactive), .type = key});
    if (isInterface)
        root.Add<CanvasFollower>();
    else if (stage == Stage::Scene)
        root.Add<AnchorLayerFollower>();
}

} // namespace

void AddScreenParticles(SceneObject& anchor, ParticleSetup particles)
{
    particles.playsOnEnable = true;
    particles.look.depthTest = false;
    particles.motion.isAttached = true;
    anchor.Add<ParticleSystem>(std::move(particles)).SetSortingLayer(SortingLayers::kUi);
    anchor.Add<CanvasFollower>();
}

void EffectShelf::Add(const std::string& key, std::function<Layers()> recipe, Vec3 offset) const
{
    catalogue_.AddEffect(key, [key, stage = stage_, recipe = std::move(recipe), offset](SceneObject& root) {
        BuildEffect(root, key, stage, recipe(), offset);
    });
}

} // namespace content

#pragma once

#include "content/builder/Prop.h"
#include "content/builder/Viewpoint.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/scene/Building.h"
#include "platform/render/Snapshot.h"

namespace content {

/// Where something stands in the builder scene. Unturned, it faces -z.
struct Site {
    static Site Read(const DataNode& file);
    SceneObject& AddTo(SceneObject& parent, std::string name) const;

    Vec3 position{0};
    float turn = 0;
    float scale = 1;
};

/// One building, from assets/builder/buildings.
struct BuildingDesign {
    /// Read on first use.
    static const BuildingDesign& Of(const std::string& name);

    Site site;
    builder::BuildingEffectSize effectSize = builder::BuildingEffectSize::M;
    bool castsShadow = true;
    /// By skin index; the premium one is last.
    std::vector<Prop> skins;
    /// Around all the skins.
    Bounds bounds;
    /// The angles from which nothing hides it; what the view takes in follows from the bounds.
    Viewpoint view;
};

/// One decoration, from assets/builder/decorations.
struct DecorationDesign {
    /// Read on first use.
    static const DecorationDesign& Of(builder::DecorationType type);

    /// With everything up to that stage.
    MeshPtr Portrait(size_t stage) const;

    Site site;
    /// The first is there before any upgrade.
    std::vector<Prop> stages;
};

/// One location's entry in the builder's settings.
struct LocationPlan {
    struct Plot {
        std::string building;
        int levelProgressReward = 0;
    };

    /// In the order they are built, as are their plots.
    static const std::vector<LocationPlan>& All();

    builder::LocationType type = builder::LocationType::None;
    std::vector<Plot> plots;
};

/// Pale ground throws more light back than a level's does, which keeps white walls white.
Lighting BuilderLighting();
/// How buildings and decorations are photographed for their icons.
SnapshotStyle BuilderIconStyle();

} // namespace content

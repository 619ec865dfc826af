#pragma once

#include "game/builder/scene/BouncingModel.h"
#include "platform/core/Enum.h"
#include "platform/scene/SceneObject.h"

namespace game::ui {
class VfxHandler;
}

namespace game::builder {

/// A model of size None plays no effects.
NAMED_ENUM(BuildingEffectSize, None, S, M, L);

/// One piece of one skin of a building.
class BuildingModel final : public BouncingModel {
public:
    struct Setup {
        Ref<Animator> mainAnimator;
        BuildingEffectSize effectSize = BuildingEffectSize::M;
    };

    explicit BuildingModel(Setup setup) : BouncingModel(setup.mainAnimator), effectSize_(setup.effectSize) {}

    void PlayBuildEffect();
    /// For the choice of this skin.
    void PlayShowEffect();
    /// Marks the plot until it is stopped. A second call adds nothing.
    void PlayPreviewEffect();
    void StopPreviewEffect();

private:
    void OnDestroy() override { StopPreviewEffect(); }

    BuildingEffectSize effectSize_;
    Ref<ui::VfxHandler> previewEffect_;
};

/// One skin of a building. It passes each operation on to all its models.
class BuildingModelsContainer final : public Component {
public:
    struct Setup {
        std::vector<Ref<BuildingModel>> models;
    };

    explicit BuildingModelsContainer(Setup setup) : setup_(std::move(setup)) {}

    /// Of the first model, or else its own.
    Vec3 ModelsPosition() const;

    void Show(bool forced);
    void Hide() { ForEachModel(&BuildingModel::Hide); }
    void PlayBuildEffect() { ForEachModel(&BuildingModel::PlayBuildEffect); }
    void PlayShowEffect() { ForEachModel(&BuildingModel::PlayShowEffect); }
    void PlayPreviewEffect() { ForEachModel(&BuildingModel::PlayPreviewEffect); }
    void StopPreviewEffect() { ForEachModel(&BuildingModel::StopPreviewEffect); }

private:
    void ForEachModel(void (BuildingModel::*operation)());

    Setup setup_;
};

/// One thing to build, in all its skins. The effects play on the current one.
class Building final : public Component {
public:
    struct Setup {
        /// By skin index, the premium skin included.
        std::vector<Ref<BuildingModelsContainer>> buildingContainers;
        Ref<Transform> cameraAnchor;
        /// Inactive as authored: showing an ordinary skin does not switch it off.
        Ref<SceneObject> premiumVfxRoot;
    };

    explicit Building(Setup setup) : setup_(std::move(setup)) {}

    Transform& CameraAnchor() const { return *setup_.cameraAnchor; }
    Vec3 WorldPosition() const;
    int CurrentSkinIndex() const { return currentSkinIndex_; }
    /// A skin that the building lacks counts as its first.
    void SetCurrentSkinIndex(int index);

    /// Shows the current skin and hides the others.
    void Show(bool forced);
    /// Also ends the premium effect.
    void Hide();
    void PlayPremiumEffect() { setup_.premiumVfxRoot->SetActive(true); }
    void PlayBuildEffect() { CurrentContainer().PlayBuildEffect(); }
    void PlayShowEffect() { CurrentContainer().PlayShowEffect(); }
    void PlayPreviewEffect() { CurrentContainer().PlayPreviewEffect(); }
    void StopPreviewEffect() { CurrentContainer().StopPreviewEffect(); }

private:
    BuildingModelsContainer& CurrentContainer() const { return *setup_.buildingContainers.at(currentSkinIndex_); }

    Setup setup_;
    int currentSkinIndex_ = 0;
};

} // namespace game::builder

#pragma once

#include "game/builder/scene/Building.h"

namespace game::builder {

class CharactersController;

/// One place that the player builds up.
class Location final : public Component {
public:
    struct Setup {
        Ref<SceneObject> lockedRoot;
        Ref<SceneObject> unlockedRoot;
        /// In the order they are built.
        std::vector<Ref<Building>> buildings;
        Ref<CharactersController> characterController;
        Ref<Transform> carCameraAnchor;
        Ref<Transform> locationPreviewCameraAnchor;
    };

    explicit Location(Setup setup) : setup_(std::move(setup)) {}

    Transform& CarCameraAnchor() const { return *setup_.carCameraAnchor; }
    Transform& LocationPreviewCameraAnchor() const { return *setup_.locationPreviewCameraAnchor; }
    const std::vector<Ref<Building>>& Buildings() const { return setup_.buildings; }

    /// Locked, and without the car.
    void Initialize();
    void Dispose();
    void Hide() { SetUnlocked(false); }
    /// With everything built.
    void Show(std::vector<int> skinsIndices, const std::vector<int>& premiumBuildings);
    /// `showNewBuilding` marks the plot of the next one.
    void Show(int unlockedBuildingsCount, std::vector<int> skinsIndices, const std::vector<int>& premiumBuildings,
              bool showNewBuilding);

    /// Grows the building in that skin, in place of whatever stood there.
    void ShowBuildingAtIndex(int buildingIndex, int skinIndex, bool isPremium);
    void UnlockBuildingAtIndex(int buildingIndex) { setup_.buildings.at(buildingIndex)->PlayBuildEffect(); }
    void RunCharacters();

private:
    void SetUnlocked(bool isUnlocked);

    Setup setup_;
};

} // namespace game::builder

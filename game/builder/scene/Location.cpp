/*
 * Shows a location as locked, partly built or complete, by toggling two roots and setting up each
 * building in building order. The Show overloads restore a known state at once, without growth,
 * whereas ShowBuildingAtIndex replaces a single building with animation and effect. Characters are
 * handed to their own controller, which is initialized and disposed along with the location.
 */
#include "game/builder/scene/Location.h"

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/debug/CustomDebug.h"
#include "game/builder/construction/CharactersController.h"

namespace game::builder {

void Location::Initialize()
{
    Hide();
    setup_.characterController->Initialize();
}

void Location::Dispose()
{
    setup_.characterController->Dispose();
}

void Location::Show(std::vector<int> skinsIndices, const std::vector<int>& premiumBuildings)
{
    // The full count puts every index on the built side, so no plot is left to mark.
    Show(static_cast<int>(setup_.buildings.size()), std::move(skinsIndices), premiumBuildings, false);
}

void Location::Show(int unlockedBuildingsCount, std::vector<int> skinsIndices, const std::vector<int>& premiumBuildings,
                    bool showNewBuilding)
{
    SetUnlocked(true);
    if (skinsIndices.size() < setup_.buildings.size()) {
        CustomDebug::LogError("Not enough skins for buildings on location: " + Name() + ". Default values added.");
        // Missing entries become 0, the first skin: two skins {2, 1} for four buildings become {2,
        // 1, 0, 0}. Surplus entries are ignored.
        skinsIndices.resize(setup_.buildings.size());
    }

    for (int index = 0; index < std::ssize(setup_.buildings); ++index) {
        Building& building = *setup_.buildings[index];
        // With 2 of 5 unlocked, buildings 0 and 1 are shown, 2 is hidden but may get the preview,
        // and 3 and 4 are just hidden.
        if (index < unlockedBuildingsCount) {
            building.SetCurrentSkinIndex(skinsIndices[index]);
            if (ArrayExtension::Contains(premiumBuildings, index))
                building.PlayPremiumEffect();
            building.Show(true);
        } else {
            building.Hide();
            if (index == unlockedBuildingsCount && showNewBuilding)
                building.PlayPreviewEffect();
        }
    }
}

void Location::ShowBuildingAtIndex(int buildingIndex, int skinIndex, bool isPremium)
{
    Building& building = *setup_.buildings.at(buildingIndex);
    // Must come before the skin changes, because the stop reaches only the current skin's models,
    // and those are the ones that carry the preview.
    building.StopPreviewEffect();
    // Takes the old skin to zero size so that the new one can grow, and switches off the premium
    // effect. The premium effect must therefore be started after this.
    building.Hide();
    building.SetCurrentSkinIndex(skinIndex);
    if (isPremium)
        building.PlayPremiumEffect();
    building.Show(false);
    building.PlayShowEffect();
}

void Location::RunCharacters()
{
    setup_.characterController->RunCharacters();
}

void Location::SetUnlocked(bool isUnlocked)
{
    setup_.lockedRoot->SetActive(!isUnlocked);
    setup_.unlockedRoot->SetActive(isUnlocked);
}

} // namespace game::builder

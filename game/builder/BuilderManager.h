#pragma once

#include "game/builder/CommonData.h"
#include "game/builder/DecorationInfo.h"
#include "game/shell/managers/SimpleManager.h"

namespace game::builder {

/// The rules of the builder: stars buy the buildings of one location after another, and buildings and decorations
/// raise the builder level. All of its state but the mode is in the saved game.
class BuilderManager final : public SimpleManager {
public:
    struct Setup {
        std::shared_ptr<const CommonData> commonData;
    };

    /// For a building beyond its location's list of costs.
    static constexpr int DefaultBuildingCost = 6;
    static constexpr int StartLevelIndex = 1;
    /// The skin index saved for a premium building; the ordinary skins come before it.
    static constexpr int kPremiumSkinIndex = 3;

    static inline Event<> OnBuildingUnlockingStarted;
    static inline Event<> OnBuildingUnlocked;

    Event<BuilderManager&> OnCurrencyCountChanged;
    /// Before any level-up, so the progress may exceed what the level needs.
    Event<BuilderManager&> OnCurrentProgressChanged;
    Event<BuilderManager&> OnCurrentLevelChanged;
    /// With the stage reached.
    Event<BuilderManager&, DecorationType, int> OnDecorationUpgraded;

    explicit BuilderManager(Setup setup) : setup_(std::move(setup)) {}

    /// Repairs, once, a saved game that has buildings but no progress.
    void Initialize() override;

    // Visiting the builder
    /// Loads the builder scene and shows the mode's screen. `closeCallback` runs when the scene is gone again.
    void ShowBuilder(BuilderMode launchMode, Callback<> loadedCallback, Callback<> closeCallback);
    /// The mode of the latest visit.
    BuilderMode CurrentMode() const { return currentMode_; }

    // Locations
    const std::vector<LocationType>& AvailableLocations() const { return setup_.commonData->LocationsSequence(); }
    /// Those in which everything is built; only locations of the sequence.
    std::vector<LocationType> UnlockedLocations() const;
    void SetUnlockedLocations(const std::vector<LocationType>& locations);
    std::vector<LocationType> LockedLocations() const;
    bool HasNewLocations() const { return !LockedLocations().empty(); }
    /// None when everything is built.
    LocationType CurrentLocation() const;
    /// A location without an entry, such as None, is a `KeyNotFoundError`.
    const LocationInfo& GetLocationInfoForLocation(LocationType location) const;
    const LocationInfo& CurrentLocationInfo() const { return GetLocationInfoForLocation(CurrentLocation()); }

    // Buildings
    /// In the current location.
    int UnlockedBuildingsCount() const;
    void SetUnlockedBuildingsCount(int count);
    int TotalUnlockedBuildingsCount() const;
    int CurrentBuildingIndex() const { return UnlockedBuildingsCount(); }
    /// Throws when everything is built.
    const BuildingInfo& CurrentBuilding() const;
    int CurrentBuildingCost() const;
    bool IsNewBuildingAvailable() const;
    /// Takes the cost whether or not the player has it.
    void UnlockCurrentBuilding(int skinIndex, bool isPremium);

    // Skins
    /// The skin index of each building.
    std::vector<int> GetSkinsForLocation(LocationType location);
    /// The indices of the buildings that have the premium skin.
    std::vector<int> GetPremiumSkinsForLocation(LocationType location);
    std::vector<int> CurrentLocationSkins() { return GetSkinsForLocation(CurrentLocation()); }
    std::vector<int> CurrentLocationPremiumSkinsBuildings() { return GetPremiumSkinsForLocation(CurrentLocation()); }
    int SkinIndexForCurrentBuilding();
    void SetSkinIndexForCurrentBuilding(int skinIndex);

    // Stars
    int CurrencyCount() const;
    void SetCurrencyCount(int count);
    void AddCurrency(int amount) { SetCurrencyCount(CurrencyCount() + amount); }
    /// The stars of the level just finished, while there is something left to build.
    int CurrentReward() const;

    // The builder level
    int CurrentLevel() const;
    void SetCurrentLevel(int level);
    int CurrentLevelProgress() const;
    void SetCurrentLevelProgress(int progress);
    const std::vector<int>& BuilderLevelUpProgress() const;
    int TotalProgressForNextLevel() const;
    /// Gains at most one level; what is left over waits for the next call.
    void AddLevelProgress(int value, bool silently = false);
    bool IsLevelProgressInvalid() const;
    bool IsBuilderProgressRecalculated() const;
    void SetIsBuilderProgressRecalculated(bool isRecalculated);
    /// From the buildings alone, silently.
    void RecalculateAllProgress();

    // Decorations
    const std::vector<DecorationType>& AvailableDecorations() const;
    const OrderedMap<DecorationType, DecorationInfo>& DecorationInfos() const;
    const DecorationInfo* TryGetDecorationInfo(DecorationType type) const { return DecorationInfos().TryGet(type); }
    int GetDecorationStage(DecorationType type) const;
    void SetDecorationStage(DecorationType type, int stage);
    /// One stage up. The caller checks the limit and grants the progress.
    void UpgradeDecoration(DecorationType type);
    bool IsDecorationFullyUpgraded(DecorationType type) const;
    /// Whether any decoration can be upgraded at this builder level.
    bool IsAvailableFreeDecorations() const;

    // For developers
    void UnlockAllBuildings(bool isPremium);
    void UnlockAllDecorations();

private:
    void KeepBuildingIndexInRange();
    void MarkCurrentBuildingPremium();
    void AdvanceToNextBuilding();
    void ReplayProgress(LocationType location, int buildingsCount);

    void ShowBuilderScreen(const Callback<>& closingAction);
    void ProcessDecoratorClosing(const Callback<>& closingAction);
    void ShowRewardChest(const Callback<>& closingAction);
    void ProcessBuilderClosing(const Callback<>& closeCallback);

    Setup setup_;
    BuilderMode currentMode_ = BuilderMode::None;
};

} // namespace game::builder

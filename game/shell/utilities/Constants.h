#pragma once

namespace game::shell {

/// The keys of the gallery's two collections.
struct Constants {
    static constexpr const char* SkinsCollectionId = "skins";
    static constexpr const char* CarsCollectionId = "cars";
};

/// The material properties that take their colour from the level's palette.
struct MaterialProps {
    static constexpr const char* MainColor = "_MainColor";
    static constexpr const char* ShadowColor = "_ShadowColor";
};

/// Names for the things a rewarded video can grant.
struct VideoRewardKeys {
    static constexpr const char* BoostRewards = "boost_rewards";
    static constexpr const char* AdditionalKeys = "additional_keys";
    static constexpr const char* OpenSingleChest = "open_single_chest";
};

} // namespace game::shell

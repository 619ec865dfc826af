#pragma once

#include "content/Vocabulary.h"

#include <array>

namespace content {

/// One joint of the skeleton that every character shares.
struct Joint {
    std::string_view name;
    /// Empty for the first.
    std::string_view parent;
    /// At rest, from the point between the feet. The figure faces +z, so its right is +x.
    Vec3 position;
};

/// Parents come first, and a mesh names its bones by their place here.
inline constexpr std::array<Joint, 15> kSkeleton{{
    {"Body", "", {0, 0, 0}},
    {"Hips", "Body", {0, 0.62f, 0}},
    {"Chest", "Hips", {0, 0.76f, 0}},
    {"Neck", "Chest", {0, 1.27f, 0}},
    {"Head", "Neck", {0, 1.27f, 0}},
    {"Eyes", "Head", {0, 1.8f, 0.5f}},
    {"Mouth", "Head", {0, 1.55f, 0.5f}},
    {"RightArm", "Chest", {0.39f, 1.12f, 0}},
    {"RightForearm", "RightArm", {0.48f, 0.89f, 0}},
    {"LeftArm", "Chest", {-0.39f, 1.12f, 0}},
    {"LeftForearm", "LeftArm", {-0.48f, 0.89f, 0}},
    {"RightLeg", "Hips", {0.18f, 0.58f, 0}},
    {"RightShin", "RightLeg", {0.18f, 0.35f, 0}},
    {"LeftLeg", "Hips", {-0.18f, 0.58f, 0}},
    {"LeftShin", "LeftLeg", {-0.18f, 0.35f, 0}},
}};

/// The origins of the spaces in which faces and hats, and bags, are modelled.
inline constexpr Vec3 kHeadCenter{0, 1.8f, 0};
inline constexpr Vec3 kBagMount{0, 0.95f, -0.3f};

/// Throws for an unknown name.
constexpr int JointIndex(std::string_view name)
{
    int index = 0;
    while (kSkeleton.at(index).name != name)
        ++index;
    return index;
}

} // namespace content

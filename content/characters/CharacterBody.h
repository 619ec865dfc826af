#pragma once

#include "content/Vocabulary.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "platform/animation/Animator.h"
#include "platform/physics3d/Ragdoll.h"

namespace content {

/// An animated figure, 2.4 tall, that stands on the origin of `root` and faces its +z. Its bones are named in
/// Skeleton.h. `root` is a new child of the object it is built under, and no clip moves it.
struct CharacterBody {
    SceneObject& root;
    Animator& animator;
    /// The middle of the head, and of the chest.
    Transform& head;
    Transform& chest;
    /// Between the hands of the carrying pose, with room for a bomb.
    Transform& carryAnchor;
    /// Null for the policeman. A body wears the default skin until it is given one.
    level::CharacterSkinChanger* skinChanger;
};

/// The prisoner of a level, with every parameter and layer that `level::CharacterAnimationController` drives. It starts
/// sitting, and its attacks fire the clip events "OnHit" and "OnHitCompleted".
CharacterBody BuildPrisonerBody(SceneObject& parent);

/// Answers to "Fight", "StopFighting" and "FightType", and fires the same clip events.
CharacterBody BuildPolicemanBody(SceneObject& parent);

/// A prisoner of the result scenes, who dances the float "DanceType" (1 to 6).
CharacterBody BuildDancerBody(SceneObject& parent);

/// A prisoner of the builder, who runs in the style "RunType" (1 to 6) and, from the trigger "Dance" on, dances
/// "DanceType" (1 to 6).
CharacterBody BuildWorkerBody(SceneObject& parent);
/// The shop's trader, who plays `graph`.
CharacterBody BuildSellerBody(SceneObject& parent, const AnimatorGraph& graph);

/// A prisoner who stands about in the builder, in the way of the float "IdleType" (from 1).
CharacterBody BuildIdlerBody(SceneObject& parent);

/// For `body.root.Add<Ragdoll>(DescribeRagdoll(body))`.
Ragdoll::Setup DescribeRagdoll(const CharacterBody& body);

} // namespace content

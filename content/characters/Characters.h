#pragma once

#include "content/Vocabulary.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
class BaseCharactersGroup;
class MovingStopper;
class Policeman;
enum class DirectionType;
} // namespace game::level

namespace content {

/// Fills `root` with a sitting prisoner, whose feet are at its origin. The group makes it solid when it takes it in.
void BuildPrisoner(SceneObject& root);

/// A new child of `parent`.
level::BaseCharactersGroup& BuildCharactersGroup(SceneObject& parent);

/// An unseen new child of `parent`, whose origin is the middle of its bottom edge.
level::MovingStopper& BuildMovingStopper(SceneObject& parent, Vec2 size);

/// A new child of `parent`, whose origin is at his feet. A sergeant is bigger, and it takes two prisoners to beat him.
level::Policeman& BuildPoliceman(SceneObject& parent, level::DirectionType facing, bool isSergeant);

/// From a policeman to where his opponent stands.
inline constexpr float kFightDistance = 1.7f;
/// A prisoner's health; a policeman's blows are measured against it.
inline constexpr int kPrisonerHealth = 100;

/// The sounds of a fighter being hit.
std::vector<std::string> PunchSounds();

} // namespace content

/*
 * Declares the functions that fill the builder's scene, screens and decoration cell under a given
 * object; AddLocations and AddDecorations also hand back the container component through which the
 * game reaches what they built.
 */
#pragma once

#include "content/Vocabulary.h"

// The builders behind `AddBuilderContent`.
namespace game::builder {
class DecorationsContainer;
class LocationsContainer;
} // namespace game::builder

namespace content {

// BuilderScene.cpp
void BuildBuilderScene(SceneObject& root);
void BuildWorker(SceneObject& root);

// Estate.cpp
builder::LocationsContainer& AddLocations(SceneObject& parent);
builder::DecorationsContainer& AddDecorations(SceneObject& parent);

// BuilderScreenLooks.cpp
void BuildBuilderScreen(SceneObject& root);
void BuildDecoratorScreen(SceneObject& root);
void BuildDecorationCell(SceneObject& root);

} // namespace content

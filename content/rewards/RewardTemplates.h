/*
 * Declares the builders of the reward screens and popups, which fill the root object they are
 * given with scene content.
 */
#pragma once

#include "content/Vocabulary.h"

namespace content {

void BuildMultipleChestsScreen(SceneObject& root);
void BuildSingleChestScreen(SceneObject& root);
void BuildNewItemPopup(SceneObject& root);
void BuildRouletteScreen(SceneObject& root);
void BuildShopScreen(SceneObject& root);
void BuildNoMoneyAnnouncer(SceneObject& root);
void BuildCollectionScreen(SceneObject& root);

} // namespace content

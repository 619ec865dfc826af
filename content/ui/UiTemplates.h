#pragma once

#include "content/Vocabulary.h"

// The builders behind `AddUiContent`. Each fills the root of a template or scene.
namespace content {

class Catalogue;

/// The interface's camera, its managers, the touch surface and the fade.
void BuildUiManager(SceneObject& root);
void BuildLoader(SceneObject& root);
void BuildLoaderCamera(SceneObject& root);

void BuildStartScreen(SceneObject& root);
void BuildGameScreen(SceneObject& root);
void BuildFailScreen(SceneObject& root);
void BuildCommonResultScreen(SceneObject& root);
void BuildBonusResultScreen(SceneObject& root);
void BuildShopResultScreen(SceneObject& root);

void BuildSettingsPopup(SceneObject& root);
void BuildRateUsPopup(SceneObject& root);
void BuildNoInternetPopup(SceneObject& root);
void BuildNoVideoPopup(SceneObject& root);
/// The two self-contained popups.
void BuildMessagePopup(SceneObject& root);
void BuildOfflineMessagePopup(SceneObject& root);

void BuildCommonResultScene(SceneObject& root);
void BuildBonusResultScene(SceneObject& root);
void BuildNewCarScene(SceneObject& root);

/// What floats over a level, the points of bars and pagers, flying currency and the coin icons.
void AddWidgets(Catalogue& catalogue);

} // namespace content

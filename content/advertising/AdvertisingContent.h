#pragma once

#include "content/Vocabulary.h"

namespace content {

/// The start-up service that asks for consent, with its screen.
TemplatePtr PrivacyManagerTemplate();

/// What the ad stand-in shows: a full-screen card for a `PlaceholderAd`, and a strip along the bottom of the screen.
void BuildPlaceholderCard(SceneObject& root);
void BuildPlaceholderBanner(SceneObject& root);

/// The editor ad service's canvas.
void BuildEditorAdCanvas(SceneObject& root);

/// Ads and the consent screen lie over all of the game, and under the system's own dialogs.
inline constexpr int kBannerSortingOrder = 35000;
inline constexpr int kFullScreenAdSortingOrder = 36000;

} // namespace content

#pragma once

#include "content/ui/kit/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"

// Each function adds a last child to `parent`, which is drawn over the ones before it.
namespace content::kit {

/// An empty rectangle, to group or anchor things.
SceneObject& AddNode(SceneObject& parent, std::string name, const Placement& placement = Placement::Fill());
/// Centres its children side by side.
SceneObject& AddRow(SceneObject& parent, const Placement& placement, float spacing);

/// Any sprite, fitted into the rectangle. It may be null, to be set later.
Picture& AddSprite(SceneObject& parent, SpritePtr sprite, const Placement& placement, Color color = {});
Picture& AddIcon(SceneObject& parent, std::string_view name, const Placement& placement);
/// A plain rectangle.
Picture& AddBox(SceneObject& parent, const Placement& placement, Color color);
Picture& AddRoundedBox(SceneObject& parent, const Placement& placement, Color color, float radius = 36);
/// The rim alone, to mark a selection.
Picture& AddRoundedRim(SceneObject& parent, const Placement& placement, Color color);
Picture& AddPill(SceneObject& parent, const Placement& placement, Color color = kSmoke);
/// The cream sheet of a dialog. It stops presses.
Picture& AddPanel(SceneObject& parent, const Placement& placement);
/// An outlined tile with a lip, for the cells of a list.
Picture& AddCard(SceneObject& parent, const Placement& placement, Color color = {});
/// Slowly turning rays behind a prize.
Picture& AddSunburst(SceneObject& parent, const Placement& placement, Color color);

/// Heavy outlined type, which reads on anything.
Label& AddTitle(SceneObject& parent, std::string text, float fontSize, const Placement& placement = Placement::Fill(),
                Color color = {});
/// A title that takes the width of its text in a row.
Label& AddRowTitle(SceneObject& row, std::string text, float fontSize, Color color = {});
/// Wrapped ink-coloured text, for panels.
Label& AddText(SceneObject& parent, std::string text, float fontSize, const Placement& placement = Placement::Fill());
/// A heading on a ribbon, which should be about 200 high.
Label& AddRibbon(SceneObject& parent, std::string text, Tint tint, const Placement& placement);

struct BarParts {
    Slider& slider;
    Picture& fill;
    /// Over the middle of the bar; empty at first.
    Label& label;
};
/// A progress bar from 0 to 1. Drive either the slider or the fill.
BarParts AddBar(SceneObject& parent, const Placement& placement, Color color = kLime);

/// Makes an object breathe, to draw the eye.
void Pulse(SceneObject& object, float amount = 0.035f);
/// Turns an object clockwise without end.
void Spin(SceneObject& object, float secondsPerTurn);

} // namespace content::kit

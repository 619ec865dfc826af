#pragma once

#include "content/ui/kit/Elements.h"
#include "game/ui/widgets/motion/DynamicElement.h"
#include "platform/animation/Animator.h"

namespace content::kit {

/// How a part of a screen comes in.
enum class Entrance { Pop, FromTop, FromBottom, FromLeft, FromRight };

/// What brings the parts of a screen in.
enum class Entrances {
    /// The show clip; each part leaves the way it came.
    InShowClip,
    /// An entrance sequence, which plays each time the screen is shown and again when the P key is released; the
    /// parts leave as the whole screen fades.
    InSequence,
};

/// Makes a template's root into a screen or popup: a canvas, a safe area, and the animator that shows and hides it.
/// Fill it, call `Finish`, and add the screen's own component to the root.
class ScreenFrame {
public:
    explicit ScreenFrame(SceneObject& root, Entrances entrances = Entrances::InShowClip);

    /// Behind everything, from edge to edge.
    SceneObject& Back() const { return back_; }
    /// The safe area.
    SceneObject& Content() const { return content_; }
    /// Over everything, for flying coins.
    SceneObject& Front() const { return front_; }

    /// Darkens what is behind the screen and keeps presses from reaching it.
    void Dim(float opacity = 0.72f);
    /// Hides what is behind the screen with a gradient.
    void Backdrop(Color top, Color bottom);

    /// A rectangle in the safe area, or under `parent`, that comes in `delay` seconds into the showing.
    SceneObject& Slot(const Placement& placement, Entrance entrance, float delay = 0);
    SceneObject& Slot(SceneObject& parent, const Placement& placement, Entrance entrance, float delay = 0);
    /// Fires a clip event that many seconds into the showing, which lasts at least until then.
    void FireWhileShowing(float seconds, std::string eventName);

    /// Adds the animator. `graph` may bring further layers; its base layer must be empty.
    Animator& Finish(AnimatorGraph graph = {});

private:
    struct Part {
        std::string bone;
        Entrance entrance;
        float delay;
        /// The part's entrance when it is played by the sequence.
        Ref<game::ui::DynamicElement> element;
    };
    struct Cue {
        float seconds;
        std::string name;
    };

    Clip ShowClip() const;
    Clip HideClip() const;

    Entrances entrances_;
    SceneObject& root_;
    SceneObject& back_;
    SceneObject& content_;
    SceneObject& front_;
    std::vector<Part> parts_;
    std::vector<Cue> cues_;
};

/// Dims the screen and pops up a panel under a ribbon with `title`. Gives the panel.
SceneObject& AddDialog(ScreenFrame& frame, Vec2 size, std::string title, Tint tint = Tint::Blue);
/// Where a dialog's close button goes.
Placement DialogCorner();

} // namespace content::kit

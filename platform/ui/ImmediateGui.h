#pragma once

#include "platform/core/Event.h"
#include "platform/math/Geometry.h"

#include <string>

namespace platform {

/// Plain labels and buttons for developer panels, declared anew in every frame and shown over everything else.
/// Rectangles are screen pixels from the top-left corner.
class ImmediateGui {
public:
    /// Raised once a frame; the calls below work only inside it.
    static inline Event<> OnPass;

    /// In pixels, for the rest of this pass.
    static void SetButtonFontSize(float fontSize);
    static void DrawLabel(const Rect& rect, std::string text);
    /// True in the pass after the button was clicked.
    static bool DrawButton(const Rect& rect, std::string text);

private:
    friend class Interface;
    static void RunPass();
};

} // namespace platform

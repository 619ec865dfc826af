#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/RectTransform.h"

namespace game::ui {

/// Fits one child of its canvas to the part of the screen that no notch or system bar covers, once, at its start.
class CanvasHelper final : public Component {
public:
    struct Setup {
        Ref<RectTransform> safeAreaTransform;
    };

    explicit CanvasHelper(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnStart() override;

    /// As it was when the first helper was made, in fractions of the screen, so that it outlasts a resized window.
    static inline std::optional<Rect> lastSafeArea_;

    Setup setup_;
};

} // namespace game::ui

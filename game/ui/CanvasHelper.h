#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/RectTransform.h"

namespace game::ui {

/// Fits one child of its canvas to the part of the screen that no notch or system bar covers, once, at its start, as
/// that part is then. It sits on the canvas's own object.
class CanvasHelper final : public Component {
public:
    struct Setup {
        Ref<RectTransform> safeAreaTransform;
    };

    explicit CanvasHelper(Setup setup) : setup_(std::move(setup)) {}

private:
    void OnStart() override;

    Setup setup_;
};

} // namespace game::ui

#pragma once

#include "game/level/dressing/SchemeDressed.h"

namespace platform {
class Renderer;
}

namespace game::level {

/// The root of one location's prison building.
class PrisonModel final : public SchemeDressed {
public:
    /// For the template: paints every renderer under `meshRoot`, or under the model itself.
    void FillRenderers(Transform* meshRoot = nullptr);

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;

    std::vector<Ref<Renderer>> renderers_;
};

/// Where a level's prisoners start. It shows the building of the location that is current when it is created.
class Prison final : public Component {
public:
    struct Setup {
        Ref<Transform> modelRoot;
        std::vector<Ref<Transform>> charactersAnchors;
    };

    explicit Prison(Setup setup) : setup_(std::move(setup)) {}

    const std::vector<Ref<Transform>>& CharactersAnchors() const { return setup_.charactersAnchors; }

private:
    void OnCreate() override;

    Setup setup_;
};

} // namespace game::level

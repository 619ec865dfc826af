#pragma once

#include "game/level/dressing/SchemeDressed.h"
#include "platform/math/Geometry.h"

namespace platform {
class SpriteRenderer;
}

namespace game::level {

/// A flat picture behind a level, stretched between two markers when it is created.
class LevelBackdrop : public SchemeDressed {
public:
    struct Placement {
        /// Hangs from its bottom-left corner.
        Ref<SpriteRenderer> image;
        Ref<Transform> bottomLeftPoint;
        Ref<Transform> topRightPoint;
    };

    Rect LevelRect() const;
    virtual void ChangeLevelSize();

protected:
    LevelBackdrop(Placement placement, float depth) : placement_(std::move(placement)), depth_(depth) {}

    SpriteRenderer& Picture() const;
    /// The rectangle's size in this object's own units.
    Vec2 ImageSize() const;
    void OnCreate() override;

private:
    Placement placement_;
    float depth_;
};

/// The wall that shows through the tunnels, with its decals.
class LevelBottomBackground final : public LevelBackdrop {
public:
    struct Setup {
        Placement placement;
        /// The size of one repeat of the image's texture, in this object's own units.
        float mainTextureTilingX = 140;
        float mainTextureTilingY = 110;
        std::vector<Ref<SpriteRenderer>> activeDecalsObjects;
    };

    static constexpr float kDepth = 3.8f;

    explicit LevelBottomBackground(Setup setup) : LevelBackdrop(setup.placement, kDepth), setup_(std::move(setup)) {}

    void ChangeLevelSize() override;
    void RemoveNullDecals();
    void DestroyActiveDecals();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;

    Setup setup_;
};

/// The sky.
class LevelTopBackground final : public LevelBackdrop {
public:
    using Setup = Placement;

    static constexpr float kDepth = 4.6f;

    explicit LevelTopBackground(Setup setup) : LevelBackdrop(std::move(setup), kDepth) {}

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;
};

/// A haze in the colour of the sky.
class LevelTopGradient final : public SchemeDressed {
public:
    struct Setup {
        Ref<SpriteRenderer> spriteRenderer;
    };

    explicit LevelTopGradient(Setup setup) : setup_(std::move(setup)) {}

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;

    Setup setup_;
};

} // namespace game::level

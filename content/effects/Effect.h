#pragma once

#include "content/effects/Particles.h"

namespace content {

class Catalogue;

/// Where an effect is seen.
enum class Stage {
    /// In a level, over the ground's face, wherever in the tunnel it stands.
    Level,
    /// Among the things around it, which can hide it. It is seen by the camera that sees its anchor.
    Scene,
    /// Standing free among the buildings of the builder's scene, on the layer of the secondary scenes.
    Builder,
    /// On a screen, in design units, just over the canvas of its anchor; without an anchor, over the screen that is up.
    Interface,
};

/// Enters effects into the catalogue for one stage.
class EffectShelf {
public:
    /// From back to front.
    using Layers = std::vector<ParticleSetup>;

    EffectShelf(Catalogue& catalogue, Stage stage) : catalogue_(catalogue), stage_(stage) {}

    /// The effect plays as soon as it is made, `offset` from where it is put.
    void Add(const std::string& key, std::function<Layers()> recipe, Vec3 offset = {}) const;

private:
    Catalogue& catalogue_;
    Stage stage_;
};

/// Particles that are part of a screen, in design units, and play whenever it is shown.
void AddScreenParticles(SceneObject& anchor, ParticleSetup particles);

void AddCharacterEffects(Catalogue& catalogue);
void AddObjectEffects(Catalogue& catalogue);
void AddInterfaceEffects(Catalogue& catalogue);
void AddBuilderEffects(Catalogue& catalogue);

} // namespace content

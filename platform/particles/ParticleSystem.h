#pragma once

#include "platform/core/Random.h"
#include "platform/render/Drawable.h"

#include "platform/particles/ParticleSetup.h"

namespace platform {

/// Emits, moves and draws particles, with or without a display. `Play`, `Stop`, `Pause` and `Clear` also reach the
/// systems below this one. Disabling it stops and clears it.
class ParticleSystem final : public Drawable {
public:
    using Setup = ParticleSetup;

    explicit ParticleSystem(Setup setup);

    /// Resumes after a pause; otherwise starts emitting, unless it already does. The first particles are born at the
    /// next update, so the object may still be placed after this call.
    void Play();
    /// Ends the emission and lets the particles live out their lives.
    void Stop();
    void Pause();
    /// Removes the particles; the emission goes on.
    void Clear();

    /// Of this system alone: it has particles or will have some.
    bool HasLife() const { return isEmitting_ || !particles_.empty(); }
    bool IsEmitting() const { return isEmitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Tints every particle, the living ones too.
    Color StartColor() const { return setup_.startColor; }
    void SetStartColor(Color color) { setup_.startColor = color; }
    float SimulationSpeed() const { return speed_; }
    void SetSimulationSpeed(float speed) { speed_ = speed; }

    DrawPass Pass() const override { return setup_.look.mesh ? DrawPass::Opaque : DrawPass::Transparent; }
    void Draw(const View& view, DrawList& list) override;

private:
    friend class Engine;

    /// In world space, or in the system's own when attached.
    struct Particle {
        Vec3 position, velocity;
        /// From the system's units to that space.
        float scale;
        float age, life, size, angle, spin;
        /// In [0, 1]; sets each particle's flutter and tumble apart.
        float quirk;
        Color color;
    };
    struct Placed;

    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    std::vector<ParticleSystem*> Family() const;
    void PlayOwn();
    void Advance(float seconds);
    void Prewarm();
    void Emit(float seconds);
    void Spawn(Vec3 origin, float headingShare);
    void Move(float seconds);
    float Roll(Spread spread) { return random_.Range(spread.min, spread.max); }

    Placed Place(const Particle& particle) const;
    void DrawMeshes(DrawList& list);
    void DrawPictures(const View& view, DrawList& list) const;

    Setup setup_;
    RandomGenerator random_;
    std::vector<Particle> particles_;
    MaterialPtr meshMaterial_;
    std::optional<Vec3> lastOrigin_;
    float time_ = 0;
    float nextBurstTime_ = 0;
    /// The fraction of a particle that the rates have yet to deliver.
    float owed_ = 0;
    float speed_ = 1;
    bool isEmitting_ = false;
    bool isPaused_ = false;
    bool needsPrewarm_ = false;
};

} // namespace platform

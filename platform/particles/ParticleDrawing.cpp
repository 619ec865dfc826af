/*
 * Turns living particles into meshes or flat pictures in the draw list. Place works out size,
 * colour and pose from a particle's age for both kinds, and brings attached particles from the
 * system's space into the world. The particles are only read here; Advance is what changes them.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

float OverLife(const Curve& curve, float progress)
{
    return curve.IsEmpty() ? 1 : curve.Evaluate(progress);
}

} // namespace

/// A particle as it is seen now, in world space.
struct ParticleSystem::Placed {
    Vec3 position, velocity;
    float size, angle;
    Color color;
};

void ParticleSystem::Draw(const View& view, DrawList& list)
{
    if (particles_.empty())
        return;
    if (setup_.look.mesh)
        DrawMeshes(list);
    else
        DrawPictures(view, list);
}

ParticleSystem::Placed ParticleSystem::Place(const Particle& particle) const
{
    constexpr float kSwayRate = 5;
    const ParticleLook& look = setup_.look;
    // Move drops a particle once its age reaches its life, so what is drawn has a life above 0 and
    // a progress below 1.
    const float progress = particle.age / particle.life;
    // `quirk` shifts the phase, so that particles do not swing in step. The min brings the sway in
    // from 0 over the first 0.2 seconds.
    const float sway = setup_.motion.sway * particle.scale * std::min(particle.age * kSwayRate, 1.0f) *
                       std::sin(particle.age * kSwayRate + particle.quirk * 2 * kPi);
    Placed placed{.position = particle.position + kRight * sway,
                  .velocity = particle.velocity,
                  .size = particle.size * particle.scale * OverLife(look.sizeOverLife, progress),
                  .angle = particle.angle + particle.spin * particle.age,
                  .color = Lerp(particle.color, look.endColor.value_or(particle.color), progress) * setup_.startColor};
    if (look.material)
        placed.color = placed.color * look.material->color;
    placed.color.a *= OverLife(look.alphaOverLife, progress);
    // A free particle got its world position and scale in Spawn. An attached one has a scale of 1
    // until here, so the object's scale counts once for either.
    if (setup_.motion.isAttached) {
        const Transform& transform = GetTransform();
        placed.position = transform.TransformPoint(placed.position);
        placed.velocity = glm::mat3(transform.LocalToWorld()) * placed.velocity;
        placed.size *= std::abs(transform.LossyScale().y);
    }
    return placed;
}

void ParticleSystem::DrawMeshes(DrawList& list)
{
    if (!meshMaterial_)
        meshMaterial_ = Material::Lit();
    for (const Particle& particle : particles_) {
        const Placed placed = Place(particle);
        // `quirk` turns the axis about z, so that meshes tumble in different ways.
        const Vec3 axis = Normalized(Vec3(Rotated({1, 0}, particle.quirk * 360), 0.8f));
        meshMaterial_->color = placed.color.WithAlpha(1);
        list.AddMesh(*setup_.look.mesh, *meshMaterial_,
                     Trs(placed.position, AngleAxis(placed.angle, axis), Vec3(placed.size)));
    }
}

void ParticleSystem::DrawPictures(const View& view, DrawList& list) const
{
    const ParticleLook& look = setup_.look;
    const DrawState state{
        .texture = look.sprite ? look.sprite->texture : nullptr, .blend = look.blend, .depthTest = look.depthTest};
    const Rect uv = look.sprite ? look.sprite->Uv() : Rect{0, 0, 1, 1};
    const Vec3 planeRight = look.liesFlat ? GetTransform().Right() : view.right;
    const Vec3 planeUp = look.liesFlat ? GetTransform().Forward() : view.up;

    for (const Particle& particle : particles_) {
        const Placed placed = Place(particle);
        Vec2 half = look.shape * placed.size / 2.0f;
        Vec2 top = Rotated({0, 1}, placed.angle);
        const Vec2 flight(glm::dot(placed.velocity, planeRight), glm::dot(placed.velocity, planeUp));
        // A particle that hardly moves within the plane keeps its own angle, as there is no
        // direction to normalize. At 6 units a second, a streak of 0.1 adds 0.3 to half the
        // height.
        if (look.streak && glm::length(flight) > 1e-4f) {
            top = glm::normalize(flight);
            half.y += glm::length(flight) * *look.streak / 2;
        }
        if (look.flips > 0)
            half.x *= std::cos((particle.age * look.flips + particle.quirk) * kPi);

        // With `top` at (0, 1) these follow the plane's own axes. At (1, 0) the picture's top
        // points along planeRight and its right side along -planeUp, a quarter turn clockwise.
        const Vec3 right = (planeRight * top.y - planeUp * top.x) * half.x;
        const Vec3 up = (planeRight * top.x + planeUp * top.y) * half.y;
        const Color32 color = Color32::From(placed.color);
        list.AddQuad(state, {{{placed.position - right + up, uv.Min(), color},
                              {placed.position + right + up, {uv.Max().x, uv.y}, color},
                              {placed.position + right - up, uv.Max(), color},
                              {placed.position - right - up, {uv.x, uv.Max().y}, color}}});
    }
}

} // namespace platform

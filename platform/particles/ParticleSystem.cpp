/*
 * Emits particles and moves them until their life is over. UpdateAll steps the enabled systems
 * through Advance, which emits before it moves, so newborn particles already take part in that
 * step. Play, Stop, Pause and Clear reach all of Family, while enabling and disabling concern one
 * system. Attached particles are kept in the system's space and free ones in world space, and
 * Spawn, Move and Place have to agree on that.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

/// Further than this in one frame, a system was placed somewhere else and leaves no trail on the way.
constexpr float kLongestStride = 3;

} // namespace

ParticleSystem::ParticleSystem(Setup setup) : setup_(std::move(setup)), random_(InstanceId()) {}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Family())
        system->PlayOwn();
}

void ParticleSystem::Stop()
{
    // Lifting the pause as well lets the living particles play out.
    for (ParticleSystem* system : Family())
        system->isEmitting_ = system->isPaused_ = false;
}

void ParticleSystem::Pause()
{
    // A system without life is not marked as paused, since PlayOwn would then only lift the pause
    // instead of starting it.
    for (ParticleSystem* system : Family())
        system->isPaused_ = system->HasLife();
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Family())
        system->particles_.clear();
}

void ParticleSystem::UpdateAll()
{
    EnabledList<ParticleSystem>::ForEach([](ParticleSystem& system) {
        const float seconds = system.setup_.usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (system.HasLife() && !system.isPaused_ && seconds * system.speed_ > 0)
            system.Advance(seconds * system.speed_);
    });
}

void ParticleSystem::OnEnable()
{
    EnabledList<ParticleSystem>::Add(*this);
    if (setup_.playsOnEnable)
        PlayOwn();
}

void ParticleSystem::OnDisable()
{
    EnabledList<ParticleSystem>::Remove(*this);
    isEmitting_ = isPaused_ = false;
    particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family() const
{
    return GetObject().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

void ParticleSystem::PlayOwn()
{
    // A paused system just resumes and an emitting one goes on undisturbed; otherwise a new run
    // begins.
    if (std::exchange(isPaused_, false) || std::exchange(isEmitting_, true))
        return;
    // Time below 0 is the delay, which Emit counts up.
    time_ = -setup_.emission.delay;
    nextBurstTime_ = owed_ = 0;
    lastOrigin_.reset();
    needsPrewarm_ = setup_.emission.isPrewarmed;
}

void ParticleSystem::Advance(float seconds)
{
    // The flag is cleared before the call, because Prewarm calls Advance itself and would
    // otherwise recurse without end.
    if (std::exchange(needsPrewarm_, false))
        Prewarm();
    if (isEmitting_)
        Emit(seconds);
    Move(seconds);
}

void ParticleSystem::Prewarm()
{
    constexpr float kStep = 0.05f;
    for (float time = 0; time < setup_.life.max; time += kStep)
        Advance(kStep);
}

void ParticleSystem::Emit(float seconds)
{
    const ParticleEmission& emission = setup_.emission;
    const Vec3 origin = GetTransform().Position();
    // Updated during the delay too, so that travel in that time leaves no trail later. The first
    // step of a run has no previous origin and counts as no travel.
    Vec3 previous = std::exchange(lastOrigin_, origin).value_or(origin);
    if (glm::distance(previous, origin) > kLongestStride)
        previous = origin;
    time_ += seconds;
    if (time_ < 0)
        return;

    if (time_ >= nextBurstTime_) {
        for (int i = 0; i < emission.burst; ++i) {
            // A burst of 4 gets 0.125, 0.375, 0.625 and 0.875. Keeping off 0 and 1 stops both ends
            // of a full circle from falling together.
            const float evenShare = (static_cast<float>(i) + 0.5f) / static_cast<float>(emission.burst);
            Spawn(origin, setup_.source.isEven ? evenShare : random_.Value());
        }
        const bool repeats = emission.loops && emission.duration > 0;
        // Counts on from the planned time, not from time_, so late frames do not add up. Infinity
        // rules out another burst in this run.
        nextBurstTime_ = repeats ? nextBurstTime_ + emission.duration : std::numeric_limits<float>::infinity();
    }
    // The fraction carries over: at 10 a second and steps of 0.04 seconds, the third step reaches
    // 1.2, spawns one and keeps 0.2.
    owed_ += emission.perSecond * seconds + emission.perUnit * glm::distance(previous, origin);
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    for (int i = 1; i <= count; ++i)
        Spawn(Lerp(previous, origin, static_cast<float>(i) / static_cast<float>(count)), random_.Value());
    // Comes after the births, so a duration of 0 still gives one burst.
    isEmitting_ = emission.loops || time_ < emission.duration;
}

void ParticleSystem::Spawn(Vec3 origin, float headingShare)
{
    // Births past the limit are dropped, not put off.
    if (ParticleCount() >= setup_.maxParticles)
        return;
    const ParticleSource& source = setup_.source;
    const ParticleMotion& motion = setup_.motion;
    const Vec2 way = Rotated({0, 1}, Lerp(source.heading.min, source.heading.max, headingShare));
    const Vec3 heading = source.isFlat ? Vec3(way.x, 0, way.y) : Vec3(way, 0);
    const Vec3 inBox = source.box * Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})};
    const std::vector<Color>& colors = setup_.look.colors;

    Particle particle{.position = inBox + heading * Roll(source.radius),
                      .velocity = heading * Roll(motion.speed) + motion.drift,
                      .scale = 1,
                      .age = 0,
                      .life = Roll(setup_.life),
                      .size = Roll(setup_.look.size),
                      .angle = Roll(motion.angle),
                      .spin = Roll(motion.spin),
                      .quirk = random_.Value(),
                      .color = colors.empty() ? Color() : colors[random_.Range(0, static_cast<int>(colors.size()))]};
    if (!motion.isAttached) {
        const Transform& transform = GetTransform();
        particle.scale = std::abs(transform.LossyScale().y);
        // `origin` may be a point on the way since the last step, so the matrix only turns and
        // scales, and the origin is added separately.
        particle.position = origin + glm::mat3(transform.LocalToWorld()) * particle.position;
        particle.velocity = transform.TransformDirection(particle.velocity) * particle.scale;
    }
    particles_.push_back(particle);
}

void ParticleSystem::Move(float seconds)
{
    const ParticleMotion& motion = setup_.motion;
    // Attached velocities are in the system's space, so the world's up is brought there.
    const Vec3 up = motion.isAttached ? GetTransform().InverseTransformDirection(kUp) : kUp;
    // Exponential, so that the frame rate does not change the fading: with a drag of 2, half a
    // second keeps about 37% in one step or in ten.
    const float keptSpeed = std::exp(-motion.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed - up * (motion.gravity * particle.scale * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

} // namespace platform

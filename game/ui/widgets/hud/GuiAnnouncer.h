#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
}

namespace game::ui {

/// A word that floats up, fades and is gone.
class GuiAnnouncer final : public Component {
public:
    struct Setup {
        Ref<Label> textLabel;
        Ref<Transform> finishPoint;
        float delay = 0;
        float duration = 0;
        Curve curve;
    };

    explicit GuiAnnouncer(Setup setup) : setup_(std::move(setup)) {}

    void StartAnimation();

private:
    Setup setup_;
};

/// A part of a prisoner that shows the announcer over him a moment after he has reached the car.
class AnnouncerSpawner final : public Component {
public:
    static constexpr float AnnouncerSpawnDelay = 1.3f;

    struct Setup {
        Ref<Transform> announcerSpawnPoint;
    };

    explicit AnnouncerSpawner(Setup setup) : setup_(std::move(setup)) {}

    void Spawn() { StartRoutine(SpawnRoutine()); }
    /// For a caller that runs it on another object.
    Routine SpawnRoutine();

private:
    static Routine SpawnAt(Ref<Transform> spawnPoint);

    Setup setup_;
};

} // namespace game::ui

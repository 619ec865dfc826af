/*
 * Pairs one fixed direction with a list of the characters already turned, which only grows during
 * the changer's life.
 */
#pragma once

#include "game/level/characters/DirectionType.h"
#include "game/level/objects/CollisionReporter.h"
#include "platform/core/Event.h"

namespace game::level {

class DirectableCharacter;

/// A trigger that sends each prisoner who enters it one way, once.
class DirectionChanger final : public Component, public ITriggerEnterReceiver {
public:
    struct Setup {
        DirectionType direction = DirectionType::None;
    };

    // Static, so a subscriber hears of every changer and learns from the argument which one was
    // passed.
    static inline Event<DirectionChanger&> OnChangerPassed;

    explicit DirectionChanger(Setup setup) : setup_(setup) {}

    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;

private:
    Routine TurnNextFrame(Ref<DirectableCharacter> character);

    Setup setup_;
    std::vector<Ref<DirectableCharacter>> charactersChangedDirection_;
};

} // namespace game::level

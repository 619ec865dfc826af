#pragma once

#include "platform/physics2d/Contact2D.h"

#include <array>
#include <map>

namespace platform::physics2d {

enum class ContactKind { Collision, Trigger };

/// Remembers which pairs of colliders touch, however many Box2D contacts come and go beneath them, and tells their
/// listeners of the changes.
class ContactBook {
public:
    /// Notes that the pair touches in this step. `relativeVelocity` is the second's less the first's.
    void Note(ContactKind kind, Collider2D& first, Collider2D& second, Vec2 relativeVelocity = Vec2(0));
    bool Has(ContactKind kind, const Collider2D& first, const Collider2D& second) const;
    /// Notes again each collision not yet noted in this step for which `stillHolds` is true.
    void KeepCollisions(const std::function<bool(const Collider2D&, const Collider2D&)>& stillHolds);

    /// Ends the step: exits for the pairs that were not noted, then enters and stays for the rest.
    void Announce();
    /// Ends every pair of this collider now.
    void Close(const Collider2D& collider);

private:
    struct Key {
        int lowerId;
        int higherId;
        ContactKind kind;

        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        std::array<Ref<Collider2D>, 2> colliders;
        Vec2 relativeVelocity{0};
        /// A handler may end the pair between the two sides' enters; only a side that had one gets an exit.
        std::array<bool, 2> hasEntered{};
        bool isNoted = true;
    };

    static Key KeyOf(ContactKind kind, const Collider2D& first, const Collider2D& second);
    void Continue(const Key& key, int side);
    void End(const Key& key);

    std::map<Key, Pair> pairs_;
};

} // namespace platform::physics2d

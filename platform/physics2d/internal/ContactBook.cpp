/*
 * Keeps one entry for each touching pair and kind, and turns its changes into enter, stay and exit
 * calls for both sides. During a step, Note marks the pairs that touch and KeepCollisions may mark
 * more; Announce then ends the unmarked pairs, continues the others and lowers the marks for the
 * next step. Handlers may change the book while they run, so keys are gathered before anyone is
 * told and every pair is looked up afresh by its key.
 */
#include "platform/physics2d/internal/ContactBook.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace platform::physics2d {
namespace {

/// Inactive listeners hear too: an object that has just been switched off is owed its exits.
template <class Tell>
void TellListeners(const Collider2D& collider, Tell tell)
{
    // Each lifetime is checked right before its call, as an earlier listener may have ended a
    // later one.
    for (IContactListener2D* listener : collider.GetObject().GetAll<IContactListener2D>())
        if (!LifetimeOf(*listener).HasEnded())
            Guarded([&] { tell(*listener); });
}

} // namespace

ContactBook::Key ContactBook::KeyOf(ContactKind kind, const Collider2D& first, const Collider2D& second)
{
    // Ids 9 and 4 give the same key as 4 and 9. The kind is part of it, so a collision and a
    // trigger of one pair are separate entries.
    return {std::min(first.InstanceId(), second.InstanceId()), std::max(first.InstanceId(), second.InstanceId()), kind};
}

void ContactBook::Note(ContactKind kind, Collider2D& first, Collider2D& second, Vec2 relativeVelocity)
{
    // The lower id comes first in a stored pair. Swapping the sides flips the relative velocity:
    // (2, 0) noted for 9 and 4 is kept as (-2, 0) for 4 and 9.
    if (first.InstanceId() > second.InstanceId())
        return Note(kind, second, first, -relativeVelocity);
    const auto [entry, isNew] = pairs_.try_emplace(KeyOf(kind, first, second));
    // The velocity is that of the first note; later contacts of the same pair leave it alone.
    if (isNew)
        entry->second = {.colliders = {&first, &second}, .relativeVelocity = relativeVelocity};
    entry->second.isNoted = true;
}

bool ContactBook::Has(ContactKind kind, const Collider2D& first, const Collider2D& second) const
{
    return pairs_.contains(KeyOf(kind, first, second));
}

// The callback runs inside the loop over the pairs, so it must not end the pair it is asked about.
void ContactBook::KeepCollisions(const std::function<bool(const Collider2D&, const Collider2D&)>& stillHolds)
{
    for (auto& [key, pair] : pairs_)
        if (key.kind == ContactKind::Collision && !pair.isNoted)
            pair.isNoted = stillHolds(*pair.colliders[0], *pair.colliders[1]);
}

void ContactBook::Announce()
{
    std::vector<Key> ended;
    std::vector<Key> touching;
    for (auto& [key, pair] : pairs_)
        (std::exchange(pair.isNoted, false) ? touching : ended).push_back(key);

    // Gathered keys are safe to walk here, while End removes entries from the map.
    for (const Key& key : ended)
        End(key);
    for (const Key& key : touching) {
        Continue(key, 0);
        Continue(key, 1);
    }
}

void ContactBook::Close(const Collider2D& collider)
{
    std::vector<Key> ended;
    for (const auto& [key, pair] : pairs_)
        if (key.lowerId == collider.InstanceId() || key.higherId == collider.InstanceId())
            ended.push_back(key);
    for (const Key& key : ended)
        End(key);
}

void ContactBook::Continue(const Key& key, int side)
{
    // A handler for an earlier pair, or for this pair's other side, may have ended it by now.
    const auto entry = pairs_.find(key);
    if (entry == pairs_.end())
        return;
    Pair& pair = entry->second;
    // Marked before the listeners are told, so a handler that ends the pair during its own enter
    // still gets the exit.
    const bool isNew = !std::exchange(pair.hasEntered[side], true);
    const Collision2D collision{*pair.colliders[side], *pair.colliders[1 - side],
                                side == 0 ? pair.relativeVelocity : -pair.relativeVelocity};

    if (key.kind == ContactKind::Trigger) {
        const auto call = isNew ? &IContactListener2D::OnTriggerEnter : &IContactListener2D::OnTriggerStay;
        TellListeners(collision.own, [&](IContactListener2D& listener) { (listener.*call)(collision.other); });
    } else if (isNew) {
        TellListeners(collision.own, [&](IContactListener2D& listener) { listener.OnCollisionEnter(collision); });
    }
}

void ContactBook::End(const Key& key)
{
    // Taking the entry out first means that a handler which closes the collider again finds
    // nothing, and no exit is told twice. The node keeps the pair's data alive meanwhile.
    const auto node = pairs_.extract(key);
    if (node.empty())
        return;
    const Pair& pair = node.mapped();
    // Should the first side's handler destroy either one, its memory lasts to the end of the frame.
    const std::array<Collider2D*, 2> colliders{pair.colliders[0], pair.colliders[1]};
    if (!colliders[0] || !colliders[1])
        return;
    for (int side = 0; side < 2; ++side) {
        if (!pair.hasEntered[side])
            continue;
        const Collision2D collision{*colliders[side], *colliders[1 - side]};
        TellListeners(collision.own, [&](IContactListener2D& listener) {
            if (key.kind == ContactKind::Trigger)
                listener.OnTriggerExit(collision.other);
            else
                listener.OnCollisionExit(collision);
        });
    }
}

} // namespace platform::physics2d

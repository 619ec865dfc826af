/*
 * Gives each object an alive flag on the heap, shared with its handles, and clears it when the
 * object's life ends. A handle can therefore test the flag after the object's memory is gone.
 */
#include "platform/core/Trackable.h"

#include "platform/core/Ref.h"

#include <string>

namespace platform {

Trackable::Trackable()
{
    life_.alive_ = std::make_shared<std::atomic<bool>>(true);
}

// Copying the flag instead would let the end of one object empty the handles to both.
Trackable::Trackable(const Trackable&) : Trackable() {}

Trackable::~Trackable()
{
    EndLife();
}

void Trackable::EndLife()
{
    // Repeating this is harmless, as happens when a derived class ends the life before the
    // destructor does.
    life_.alive_->store(false, std::memory_order_release);
}

void detail::ThrowNotTrackable()
{
    throw std::logic_error("The object behind this interface does not derive from Trackable");
}

void detail::ThrowEmptyRef(const char* where)
{
    throw EmptyRefError(std::string("Use of an empty or destroyed handle in ") + where);
}

} // namespace platform

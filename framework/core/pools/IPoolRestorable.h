#pragma once

namespace framework::core {

/// A component on the root of a pooled object that wants to know when the object goes back to its pool.
class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

/// The counterpart for an object that leaves its pool. The pools leave it to the taker to call it.
class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;
};

} // namespace framework::core

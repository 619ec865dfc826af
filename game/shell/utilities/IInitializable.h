#pragma once

namespace game::shell {

/// Something that subscribes to the game when told to, rather than when it is made.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Something that lets go of the game when told to, rather than when it is destroyed.
class IDeinitializable {
public:
    virtual ~IDeinitializable() = default;
    virtual void Deinitialize() = 0;
};

} // namespace game::shell

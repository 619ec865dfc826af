#pragma once

namespace framework::core {

/// An object that can release what it holds before its last owner lets go of it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace framework::core

#pragma once

#include "framework/Vocabulary.h"

namespace framework::core {

enum class TrackingAuthorization { NotAsked, Refused, Granted };

/// Asks for leave to track, on platforms that require it. Optional: callers accept that there is none.
class IAtTrackingManager {
public:
    virtual ~IAtTrackingManager() = default;

    virtual TrackingAuthorization AuthorizationStatus() const = 0;
    virtual void Initialize(Callback<> onComplete) = 0;
};

} // namespace framework::core

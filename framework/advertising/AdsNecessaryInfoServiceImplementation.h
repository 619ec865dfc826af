#pragma once

#include "framework/advertising/IAdvertisingNecessaryInfo.h"

namespace framework::advertising {

/// The game facts for a product that keeps its level in the framework's statistics. Each event stays silent until
/// its fact has been read once with its service registered.
class AdsNecessaryInfoServiceImplementation final : public Trackable, public IAdvertisingNecessaryInfo {
public:
    /// False without a privacy manager.
    bool IsPersonalDataDeleted() override;
    /// -1 without a statistics manager.
    int CurrentPlayerLevel() override;

private:
    bool isFollowingPrivacy_ = false;
    bool isFollowingLevel_ = false;
};

} // namespace framework::advertising

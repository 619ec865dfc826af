#pragma once

#include "framework/advertising/IAdvertisingNecessaryInfo.h"
#include "game/Vocabulary.h"
#include "game/shell/utilities/Singleton.h"

namespace game::shell {

/// Tells the advertising manager what it needs to know about the player.
class AdvertisingNecessaryInfo final : public Singleton<AdvertisingNecessaryInfo>,
                                       public Trackable,
                                       public framework::advertising::IAdvertisingNecessaryInfo {
public:
    /// Starts relaying level changes and the deletion of personal data. Called once.
    void InitListeners();

    bool IsPersonalDataDeleted() override;
    /// These two are 0 until the player state exists, which keeps the banner away during start-up.
    int CurrentPlayerLevel() override;
    int MatchesCountSinceAppStart() const;
};

} // namespace game::shell

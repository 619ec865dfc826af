#pragma once

#include "game/Vocabulary.h"
#include "game/shell/utilities/IInitializable.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

#include <memory>

namespace game::shell {

/// The three stores of the player state.
NAMED_ENUM(StatisticsType, None, Analytics, Common, Game);

/// Base of each store's settings asset. No store has anything to configure so far.
struct StatisticsBaseSettings : Asset {};
struct AnalyticsStatisticsSettings : StatisticsBaseSettings {};
struct CommonStatisticsSettings : StatisticsBaseSettings {};
struct GameStatisticsSettings : StatisticsBaseSettings {};

using StatisticsSettingsPtr = std::shared_ptr<const StatisticsBaseSettings>;

/// A store that is handed its settings when it is made; it ignores those of another store.
class IStatisticsInitializable {
public:
    virtual ~IStatisticsInitializable() = default;
    virtual void Initialize(const StatisticsSettingsPtr& settings) = 0;
};

/// A store with work to begin after it is set up.
class IStatisticsStartable {
public:
    virtual ~IStatisticsStartable() = default;
    virtual void Start() = 0;
};

} // namespace game::shell

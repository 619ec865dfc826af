#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/abtest/IAbTestData.h"
#include "platform/core/OrderedMap.h"

namespace framework::analytics {

/// Which events one analytics service is spared, and for what share of the players.
struct SamplingAbTestData : IAbTestData {
    SamplingAbTestData();

    int samplingDropPercent = 95;
    std::vector<std::string> samplingDropEvents;
};

/// The same for every service, by its module name.
struct ModulesSamplingAbTestData : IAbTestData {
    ModulesSamplingAbTestData();

    bool isSamplingMigrationAllowed = false;
    OrderedMap<std::string, SamplingAbTestData> samplingTestDataPerModule;
};

} // namespace framework::analytics

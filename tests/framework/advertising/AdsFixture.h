#pragma once

#include "framework/advertising/AdvertisingManager.h"
#include "framework/advertising/AdvertisingManagerSettings.h"
#include "framework/advertising/mediation/XoMaxSettings.h"
#include "framework/advertising/tuning/DefaultAdvertisingTestData.h"
#include "platform/sdk/ads/LocalAdMediation.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace framework::advertising {

struct GameFacts : IAdvertisingNecessaryInfo {
    bool IsPersonalDataDeleted() override { return isDataDeleted; }
    int CurrentPlayerLevel() override { return level; }

    bool isDataDeleted = false;
    int level = 5;
};

/// The real manager and mediation service over the stand-in, which watches every ad. Analytics events, the manager's
/// full-screen events and the answers to requests go into one journal, a line each.
class Ads : public testing::Test, public Trackable {
public:
    using Lines = std::vector<std::string>;

    Ads();

    /// Starts the manager and lets the first loads answer.
    void Start();
    void Request(AdModule module, const std::string& placement);
    /// What was written since the last call, optionally only the lines that start with `prefix`.
    Lines Take(std::string_view prefix = "");

    sdk::LocalAdMediation& standIn = sdk::LocalAdMediation::Instance();
    std::shared_ptr<XoMaxSettings> maxSettings = std::make_shared<XoMaxSettings>();
    GameFacts game;
    DefaultAdvertisingTestData tuning;
    std::shared_ptr<AdvertisingManagerSettings> settings = std::make_shared<AdvertisingManagerSettings>();
    AdvertisingManager manager;
    Lines journal;
};

} // namespace framework::advertising

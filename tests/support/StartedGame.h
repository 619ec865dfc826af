#pragma once

#include "game/shell/application/ApplicationManager.h"
#include "tools/playtest/Session.h"

#include <gtest/gtest.h>

namespace tests {

/// For tests of game code that needs the hub and the player state: the real game, in this process. A saved game can
/// be written to the preferences until `Start` is called.
class StartedGame : public testing::Test, public platform::Trackable {
protected:
    /// Runs until the application has started, with no consent to give.
    void Start()
    {
        game::ApplicationManager::OnApplicationStarted.Subscribe(this, [this] { hasStarted_ = true; });
        session.Do("set consent none");
        session.RunUntil([this] { return hasStarted_; }, 20, "the application to start");
    }

    /// Quitting raises events, so it has to happen while the members of a derived fixture still live.
    void TearDown() override { session.Quit(); }

    tools::Session session;

private:
    bool hasStarted_ = false;
};

} // namespace tests

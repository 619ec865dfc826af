// What software GL can play: no frame may take more than 150 draw calls or 30,000 triangles. The tallest screen shows
// the most. The builder's richest views are held to the same limits in its own tests.

#include "platform/storage/Files.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Tour.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class DrawingBudget : public testing::Test, public platform::Trackable {
protected:
    void SetUp() override
    {
        session.OnFrame.Subscribe(this, [this] {
            if (++frames_ % kFramesBetweenSamples == 0)
                Sample();
        });
    }

    void TearDown() override { session.Quit(); }

    /// Judges the heaviest frame since the last call.
    void ExpectWithinBudget(const std::string& place)
    {
        Sample();
        RecordProperty(place, fmt::format("{} draw calls, {} triangles", drawCalls_, triangles_));
        EXPECT_GT(triangles_, 0) << place;
        EXPECT_LE(std::exchange(drawCalls_, 0), 150) << place;
        EXPECT_LE(std::exchange(triangles_, 0), 30000) << place;
    }

    tools::Session session{{.width = 540, .height = 1260}};

private:
    static constexpr int kFramesBetweenSamples = 6;

    void Sample()
    {
        const platform::JsonValue cost = session.Do("draw-cost");
        drawCalls_ = std::max(drawCalls_, cost["drawCalls"].get<int>());
        triangles_ = std::max(triangles_, cost["triangles"].get<int>());
    }

    int frames_ = 0;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

TEST_F(DrawingBudget, HoldsInEveryScreenPopupAndSceneAndOnTheWayThere)
{
    tools::TourScreens(session, [this](const std::string& name) { ExpectWithinBudget(name); });
}

class DrawingBudgetOfLevel : public DrawingBudget, public testing::WithParamInterface<const char*> {};

TEST_P(DrawingBudgetOfLevel, HoldsFromTheCellToTheGetaway)
{
    session.Do("set level " + platform::Files::AssetPath(fmt::format("levels/{}.json", GetParam())).string());
    session.Do("set consent none");
    session.Do("until screen Start");
    EXPECT_EQ(session.Do("solve")["outcome"], "won");
    session.Do("wait 2");
    ExpectWithinBudget(GetParam());
}

INSTANTIATE_TEST_SUITE_P(TheBusiest, DrawingBudgetOfLevel, testing::Values("common/100", "common/111", "bonus/009"));

} // namespace

// What software GL can play: no frame may take more than 150 draw calls or 30,000 triangles. The tallest screen shows
// the most. The builder's richest views are held to the same limits in its own tests.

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

TEST_F(DrawingBudget, Survey)
{
    session.Do("next");
    for (int i = 0; i < 150; ++i) {
        const std::string id = session.Do("state")["level"];
        if (session.Do("solve")["outcome"] == "shop") {
            session.Do("until button closeButton");
            session.Do("tap closeButton");
            session.Do("solve");
        }
        session.Do("wait 2");
        ExpectWithinBudget(id);
        session.Do("next");
        ExpectWithinBudget("after " + id);
    }
}

} // namespace

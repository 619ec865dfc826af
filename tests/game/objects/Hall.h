#pragma once

#include "game/level/LevelBase.h"
#include "game/level/characters/BaseCharacter.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/scene/SceneObject.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelPlayer.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace game::level {

/// The real game in a level that holds only the objects under test. One stroke drops the prisoners into a hall whose
/// floor is at y = -12 and runs from x = 3 to `hallEnd`; at x = 31 a shaft leads down to the car.
class HallTest : public ::testing::Test {
protected:
    static constexpr float kFloor = -12;

    void TearDown() override { EXPECT_EQ(session.Errors(), std::vector<std::string>()); }

    /// `rock` and `holes` are further shapes of the level, each after a comma.
    void Load(std::string_view objects, float hallEnd = 35, std::string_view rock = "", std::string_view holes = "")
    {
        const auto file = folder.Path() / "hall.json";
        std::ofstream(file) << fmt::format(R"({{"name": "Hall", "idea": "", "width": 36, "depth": 26, "objects": [{}],
            "rock": [{{"box": [0, -26, 1, -25]}}{}],
            "holes": [{{"box": [3, -12, {}, -8.5]}}, {{"box": [31, -22, 35, -8.5]}}{}]}})",
                                           objects, rock, hallEnd, holes);
        session.Do("set consent none");
        tools::PlaceLevel(file);
        player.Start(0);
    }
    void Release() { session.Do("dig 0.6 5 -0.8 5 -9"); }
    void Play(std::string_view objects, float hallEnd = 35)
    {
        Load(objects, hallEnd);
        Release();
    }

    bool IsWon() { return player.Play({}) == tools::LevelPlayer::Outcome::Won; }
    bool IsLost() { return player.Play({}) == tools::LevelPlayer::Outcome::Lost; }
    void Until(const std::function<bool()>& condition) { session.RunUntil(condition, 12, "the condition"); }

    template <class T>
    static std::vector<T*> All()
    {
        return tools::CurrentLevel().GetObject().GetAllInChildren<T>();
    }
    /// Where the first prisoner stands.
    static Vec2 Leader() { return All<BaseCharacter>().at(0)->GetTransform().Position(); }
    static bool IsGroundAt(Vec2 point)
    {
        return !Physics2D::OverlapCircle(point, 0.05f, {Layers::Mask(Layers::kGround)}).empty();
    }
    int TimesPlayed(std::string_view sound)
    {
        const JsonValue sounds = session.Do("sounds")["sounds"];
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    TemporaryFolder folder;
    tools::Session session;
    tools::LevelPlayer player{session};
};

} // namespace game::level

#pragma once

#include "game/level/LevelBase.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/DirectableCharacter.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/level/LevelPlayer.h"
#include "tools/playtest/level/LevelUnderPlay.h"

namespace tests {

using namespace platform;
using namespace game::level;

/// The real game, just after the first touch, in a level made of the given fields. The cell is over x = 5.
class Breakout : public Trackable {
public:
    enum class Party { One, Four };

    explicit Breakout(std::string_view fields, Party party = Party::One)
    {
        // Only bonus levels start with more than one prisoner.
        const auto path = folder_.Path() / (party == Party::Four ? "bonus" : "common") / "level.json";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << R"({"name": "Test", "idea": "Test", )" << fields << "}";
        session.Do("set consent none");
        session.Do("set level " + path.string());
        session.Do("until screen Start");
        tools::LevelPlayer(session).Start(0);
    }
    ~Breakout() override { EXPECT_EQ(session.Errors(), std::vector<std::string>{}); }

    /// Opens the cell's floor and the three units under it.
    void Open() { session.Do("dig 0.2 5 -1 5 -3"); }
    void Until(std::string_view what, const std::function<bool()>& condition, float seconds = 15)
    {
        session.RunUntil(condition, seconds, what);
    }

    LevelBase& Level() const { return tools::CurrentLevel(); }
    BaseCharactersGroup& Group() const { return *Level().CharactersGroup(); }
    DirectableCharacter& Member(size_t index = 0) const
    {
        return dynamic_cast<DirectableCharacter&>(*Group().Characters().at(index));
    }
    size_t MemberCount() const { return Group().Characters().size(); }
    long TimesHeard(std::string_view key)
    {
        const JsonValue sounds = session.Do("sounds")["sounds"];
        return std::count(sounds.begin(), sounds.end(), key);
    }

private:
    TemporaryFolder folder_;

public:
    tools::Session session;
};

} // namespace tests

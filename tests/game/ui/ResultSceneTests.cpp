/*
 * Wins a level with one or four prisoners, killing some on the way where the case asks for it, and
 * checks that the result scene holds one dancer for each prisoner who finished. The killing is
 * done from a frame handler while the solution plays, and the level's own count is compared before
 * the scene's.
 */
#include "game/shell/tuning/AbTestData.h"
#include "game/ui/result/CompleteScene.h"
#include "tests/game/ui/MenusFixture.h"

namespace tests {
namespace {

struct Win {
    const char* name;
    bool isBonus;
    /// Prisoners killed on the way, when the level has more than one.
    int killed;
    size_t dancers;
};

class ResultScene : public MenusFixture, public testing::WithParamInterface<Win> {};

TEST_P(ResultScene, ShowsAsManyDancersAsPrisonersGotAway)
{
    const Win& win = GetParam();
    StartAtLevel(win.isBonus ? AbTestData::Instance().firstLevelForShowBonusLevel : 1);
    OweStars();
    int killed = 0;
    // Runs each frame because the level has to be in play before anyone can be killed.
    session.OnFrame.Subscribe(this, [&] {
        const level::LevelBase* level = Game().Level()->CurrentLevel();
        if (killed == win.killed || !level || !level->IsPlayed())
            return;
        const level::BaseCharactersGroup& group = *level->CharactersGroup();
        // Takes the last of the group, but never the main character or a lone prisoner.
        if (group.Characters().size() > 1 && group.Characters().back() != group.MainCharacter()) {
            group.Characters().back()->Kill();
            ++killed;
        }
    });
    Play(win.isBonus ? "solve; until screen ResultBonus" : "solve; until screen ResultCommon");
    session.OnFrame.UnsubscribeAll(this);

    // Without this check, a case in which nobody was killed could be mistaken for one in which the
    // dancers are miscounted.
    EXPECT_EQ(killed, win.killed);
    EXPECT_EQ(Game().Level()->LastLevelInfo().FinishedCharactersCount(), static_cast<int>(win.dancers));
    const std::vector<ui::CompleteScene::Character*> dancers = SceneObject::FindAll<ui::CompleteScene::Character>();
    EXPECT_EQ(dancers.size(), win.dancers);
}

INSTANTIATE_TEST_SUITE_P(Wins, ResultScene,
                         testing::Values(Win{"ALonePrisoner", false, 0, 1}, Win{"AllFourOfABonusLevel", true, 0, 4},
                                         Win{"ThreeOfFourWhenOneWasKilled", true, 1, 3}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tests

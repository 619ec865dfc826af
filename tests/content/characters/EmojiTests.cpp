/*
 * Watches which emoji the first level's prisoner shows, and when, in a started game. The picture
 * on screen is read by file name, and Watch turns its changes from frame to frame into a list, so
 * a test can state a whole stretch of time as the emoji it expects. Other tests ask the emoji
 * controller directly and use its yes or no to check the limits: none in a fight, one at a time,
 * and a rest after each.
 */
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/skins/CharacterEmojiController.h"
#include "game/level/characters/skins/EmojiController.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/hud/GuiEmoji.h"
#include "tests/support/StartedGame.h"

using namespace game;
using level::EmojiType;

namespace {

/// The first level's prisoner, who walks to the wall of his cell and stands there.
class Emoji : public tests::StartedGame {
protected:
    void SetUp() override
    {
        Start();
        // The group and its main character are used without null checks by the helpers, so each
        // test waits until a prisoner exists.
        session.RunUntil([] { return SceneObject::FindFirst<level::BaseCharacter>(); }, 5, "a prisoner");
        session.RunFrame();
    }

    static level::BaseCharactersGroup& Group() { return *SceneObject::FindFirst<level::BaseCharactersGroup>(); }
    static bool TryShow(EmojiType type) { return Group().GetEmojiController()->TryShowEmoji(type); }

    /// The file of the picture on show, or nothing.
    static std::string Shown()
    {
        const ui::GuiEmoji* widget = SceneObject::FindFirst<ui::GuiEmoji>();
        if (!widget)
            return {};
        // The emoji is the last picture under the widget, and the stem drops folder and extension,
        // so a sprite named by a path ending in think.png reads as think.
        return std::filesystem::path(widget->GetObject().GetAllInChildren<Picture>().back()->GetSprite()->Name())
            .stem();
    }

    /// The emoji that come up in that time.
    std::vector<std::string> Watch(float seconds)
    {
        std::vector<std::string> seen;
        std::string last = Shown();
        // Counts 60 frames to a second, so 20 seconds are 1200 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            session.RunFrame();
            const std::string before = std::exchange(last, Shown());
            // Only a change to a picture counts. One already on show at the start is left out, and
            // the same emoji is listed twice if it went away in between.
            if (last != before && !last.empty())
                seen.push_back(last);
        }
        return seen;
    }
};

TEST_F(Emoji, HeThinksOnceInAStandstillAndLooksCoolWhenTheFloorGivesWay)
{
    EXPECT_EQ(Watch(20), std::vector<std::string>{"think"});
    session.Do("dig 0.3 5 -0.8 5 -4");
    session.RunUntil([] { return Shown() == "cool"; }, 2, "the cool emoji");
    // The cool emoji is still up when this begins, so its leaving adds nothing, and the list stays
    // empty unless another comes.
    EXPECT_EQ(Watch(20), std::vector<std::string>{});
    session.Do("expect no-errors");
}

TEST_F(Emoji, OneAtATimeWithARestBetweenAndNoneInAFight)
{
    // Called for the time it lets pass, not for its result: afterwards no emoji or rest may stand
    // in the way of the first TryShow.
    Watch(12);
    level::FightingBehaviour& fighter = *Group().MainCharacter()->FightBehaviour()->GetFightingBehaviour();
    fighter.SetIsFighting(true);
    EXPECT_FALSE(TryShow(EmojiType::Happy));
    fighter.SetIsFighting(false);

    EXPECT_TRUE(TryShow(EmojiType::Happy));
    EXPECT_FALSE(TryShow(EmojiType::Cry));
    EXPECT_EQ(Shown(), "happy");
    // The widget has to sit within one unit of the point the character's own controller gives for
    // it.
    const Vec2 head = Group().MainCharacter()->EmojiController()->TargetScreenPosition();
    EXPECT_LT(glm::distance(RectOf(*SceneObject::FindFirst<ui::GuiEmoji>()).AnchoredPosition(), head), 1);

    session.RunUntil([] { return Shown().empty(); }, 5, "the emoji to go");
    // Tries a tenth of a second before the rest is over and again a tenth after it. The refused
    // try must not start the rest anew, or the second would fail as well.
    session.RunSeconds(GameConfig::Instance().EmojiCooldown() - 0.1f);
    EXPECT_FALSE(TryShow(EmojiType::Cry));
    session.RunSeconds(0.2f);
    EXPECT_TRUE(TryShow(EmojiType::Cry));
}

TEST_F(Emoji, TheDeveloperSwitchKeepsThemAllAway)
{
    CustomDevContent::isActiveEmoji = false;
    EXPECT_EQ(Watch(10), std::vector<std::string>{});
}

} // namespace

/*
 * Plays fights between prisoners and policemen and checks who fights, who wins, what health is
 * left and what stays in the scene. Several tests dig the cell open above a hall, let the
 * prisoners walk up to the officer and wait for a condition with a time limit. A Ref turns empty
 * once its object is gone, which is how they see a character vanish. Others call the fighting or
 * ragdoll behaviours directly.
 */
#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/fights/CharacterRagdollBehaviour.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/fights/Policeman.h"
#include "platform/animation/Animator.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "tests/game/level/characters/Breakout.h"

namespace tests {
namespace {

// The extra fields land inside the policeman's object, right after his position, so they must
// begin with a comma. Doubled braces come out of the formatting as single ones.
std::string GuardedHall(std::string_view extraFields = "")
{
    return fmt::format(R"("depth": 20, "holes": [{{"box": [2, -8, 17, -3]}}],
                          "objects": [{{"kind": "policeman", "at": [13, -8]{}}}])",
                       extraFields);
}

int HealthOf(const BaseCharacter& prisoner)
{
    return prisoner.FightBehaviour()->GetFightingBehaviour()->CurrentHealthPoints();
}

TEST(Fights, TheFirstPrisonerBeatsAnOfficerWhileTheRestWaitAndWatch)
{
    Breakout game(GuardedHall(), Breakout::Party::Four);
    const Ref<Policeman> officer = SceneObject::FindFirst<Policeman>();
    game.Open();
    game.Until("the fight", [&] { return officer->Opponent() != nullptr; });
    const BaseCharacter& fighter = *officer->Opponent();
    game.session.Do("dig 0.6 8 -5");

    EXPECT_EQ(game.Group().MainCharacter(), &fighter);
    EXPECT_NEAR(fighter.Position().x, 11.3f, 0.01f);
    // The condition also carries checks, so they hold on each evaluation up to the knock-out: the
    // others stay more than 1 behind the fighter, who stands at 11.3.
    game.Until("the knock-out", [&] {
        for (const BaseCharacter* member : game.Group().Characters()) {
            EXPECT_TRUE(member == &fighter || member->Position().x < 10.2f);
            EXPECT_TRUE(member->AnimationController()->IsFightReactionEnabled());
        }
        // A failed check ends the wait at once instead of being reported again until the time runs
        // out.
        return officer->GetFightingBehaviour()->CurrentHealthPoints() == 0 || HasFailure();
    });
    EXPECT_TRUE(fighter.IsDisabled());

    game.Until(
        "the officer to vanish", [&] { return !officer; }, 2);
    game.session.RunSeconds(3);
    EXPECT_EQ(game.MemberCount(), 4u);
    EXPECT_GT(fighter.Position().x, 15.5f);
    // A fresh prisoner has 100, so this win cost him 20.
    EXPECT_EQ(HealthOf(fighter), 80);
    EXPECT_FALSE(fighter.AnimationController()->IsFightReactionEnabled());
}

TEST(Fights, ASergeantBeatsALonePrisonerAndTheLevelIsLost)
{
    Breakout game(GuardedHall(R"(, "sergeant": true)"));
    const Ref<BaseCharacter> prisoner = &game.Member();
    // A plain reference into the prisoner's model, so it has to be read before the Fail screen, by
    // which time he is gone.
    const Transform& head = *prisoner->GetTransform().FindDescendant("Head");
    game.Open();
    game.Until("the knock-out", [&] { return HealthOf(*prisoner) == 0; });
    game.session.RunSeconds(1);
    // The floor is at -8, so the head has come down to within 0.9 of it: he lies rather than
    // stands.
    EXPECT_NEAR(head.Position().y, -7.6f, 0.5f);

    game.session.Do("until screen Fail 5");
    EXPECT_FALSE(prisoner);
}

TEST(Fights, ASergeantKeepsHisWoundsSoThatHeCostsAGroupExactlyOnePrisoner)
{
    Breakout game(GuardedHall(R"(, "sergeant": true)"), Breakout::Party::Four);
    const Ref<Policeman> sergeant = SceneObject::FindFirst<Policeman>();
    game.Open();
    // Twice the default limit, as the sergeant has to get through two fights: he beats one
    // prisoner and falls to the next.
    game.Until(
        "the sergeant to vanish", [&] { return !sergeant; }, 30);
    game.session.RunSeconds(2);
    EXPECT_EQ(game.MemberCount(), 3u);
}

TEST(Fights, WhenOnlyARestingPolicemanIsLeftFightingTheMemberNearestToHimLeads)
{
    // Both policemen are placed 6 below the hall's floor, one near each end, so the group above
    // does not run into them and the test alone sets who is fighting.
    Breakout game(R"("depth": 24, "holes": [{"box": [2, -8, 17, -3]}],
                     "objects": [{"kind": "policeman", "at": [3, -14]}, {"kind": "policeman", "at": [16, -14]}])",
                  Breakout::Party::Four);
    const std::vector<Policeman*> policemen = game.Level().GetObject().GetAllInChildren<Policeman>();
    game.Open();
    game.session.RunSeconds(6);
    // The smallest x is also the nearest to the policeman at x = 3, the first in the list. With
    // both fighting someone else leads; once only he is left, the lead passes to this member.
    const Ref<BaseCharacter> hindmost =
        std::ranges::min(game.Group().Characters(), {}, [](const auto& member) { return member->Position().x; });

    // Fighting without an opponent is how a policeman rests after a win.
    policemen.at(0)->GetFightingBehaviour()->SetIsFighting(true);
    policemen.at(1)->GetFightingBehaviour()->SetIsFighting(true);
    EXPECT_NE(game.Group().MainCharacter(), hindmost.Get());
    policemen.at(1)->GetFightingBehaviour()->SetIsFighting(false);
    EXPECT_EQ(game.Group().MainCharacter(), hindmost.Get());
    game.session.RunSeconds(1);
    EXPECT_TRUE(game.Level().HasActiveFights());
}

TEST(Fights, AModelHandedToItsBodiesFallsAndTakesNoMoreAnimation)
{
    Breakout game(GuardedHall());
    Animator& animator = *game.Member().GetObject().GetInChildren<Animator>();
    SceneObject& model = SceneObject::Create("Model");
    SceneObject& limb = model.AddChild("Limb", {-20, 20, 0});
    limb.Add<BoxCollider3D>({.size = Vec3(1)});
    limb.Add<Body3D>({});
    auto& ragdoll = model.Add<CharacterRagdollBehaviour>({.animator = &animator});
    game.session.RunSeconds(0.5f);
    // Exact equality: until the ragdoll is enabled the body must not fall at all, though it hangs
    // in the air.
    EXPECT_EQ(limb.GetTransform().Position().y, 20);

    ragdoll.EnableRagdoll(true);
    game.session.RunSeconds(0.5f);
    EXPECT_LT(limb.GetTransform().Position().y, 19.5f);
    EXPECT_FALSE(animator.IsEnabled());
}

TEST(Fights, ASitterInAPolicemansSightIsLeftAlone)
{
    Breakout game(
        R"("depth": 20, "objects": [{"kind": "policeman", "at": [13, -8]}, {"kind": "prisoner", "at": [11.5, -8]}])");
    auto& officer = *SceneObject::FindFirst<Policeman>();
    BaseCharacter& sitter = *SceneObject::Find("prisoner")->GetInChildren<BaseCharacter>();
    game.session.RunSeconds(1);

    EXPECT_FALSE(sitter.FightBehaviour()->RequestFight({0, 0}, officer));
    EXPECT_FALSE(sitter.IsDisabled() || officer.GetFightingBehaviour()->IsFighting());
}

TEST(Fights, RestartingInTheMiddleOfAKnockOutLeavesNothingBehind)
{
    Breakout game(GuardedHall());
    const Ref<Policeman> officer = SceneObject::FindFirst<Policeman>();
    game.Open();
    game.Until("the knock-out", [&] { return officer->GetFightingBehaviour()->CurrentHealthPoints() == 0; });
    game.session.Do("tap restartButton");
    // Long enough for anything still pending from the interrupted knock-out to show itself in the
    // new level.
    game.session.RunSeconds(4);

    EXPECT_FALSE(officer);
    EXPECT_FALSE(game.Level().HasActiveFights());
    EXPECT_EQ(SceneObject::FindAll<Policeman>().size(), 1u);
    EXPECT_EQ(HealthOf(game.Member()), 100);
}

TEST(Fights, HealthIsClampedAndTheBeatenTakeNoMoreHits)
{
    Breakout game(GuardedHall());
    auto& fighter = SceneObject::Create("Dummy").Add<FightingBehaviour>({.totalHealthPoints = 50});
    std::vector<std::string> heard;
    // Subscribed before Initialize, so the expected list, which starts at 20, also shows that
    // initialising reports no change.
    fighter.OnHealthPointsChanged.Subscribe(
        &game, [&](FightingBehaviour&) { heard.push_back(std::to_string(fighter.CurrentHealthPoints())); });
    fighter.OnFatalDamageApplied.Subscribe(&game, [&](FightingBehaviour&) { heard.push_back("fatal"); });
    fighter.Initialize();

    // From 50: 30 leaves 20, -99 heals to 119 and is cut to 50, 30 leaves 20, the next 30 is cut
    // to 0 and reported before the fatal event, and the last hit reports nothing.
    for (const int damage : {30, -99, 30, 30, 30})
        fighter.ApplyDamage(damage);
    EXPECT_EQ(heard, (std::vector<std::string>{"20", "50", "20", "0", "fatal"}));
}

} // namespace
} // namespace tests

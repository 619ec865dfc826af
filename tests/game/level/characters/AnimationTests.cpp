/*
 * Triggers a prisoner's animations in the running game and reads the outcome from layer weights,
 * an animator parameter and the model's scale. The fixture starts a level and takes the controller
 * and animator from its first group member. Checks come after a stretch of game time, because
 * blends advance with it.
 */
#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/characters/movement/BounceBehaviour.h"
#include "platform/animation/Animator.h"
#include "tests/game/level/characters/Breakout.h"

namespace tests {
namespace {

class PrisonerAnimation : public testing::Test {
protected:
    float Weight(std::string_view layer) const { return animator.LayerWeight(animator.LayerIndex(layer)); }

    // Must stay above the two references, which are initialised from it.
    Breakout game{R"("depth": 20, "objects": [{"kind": "prisoner", "at": [12, -8]}])"};
    CharacterAnimationController& controller = *game.Member().AnimationController();
    Animator& animator = *game.Member().GetObject().GetInChildren<Animator>();
};

TEST_F(PrisonerAnimation, ACheerFadesInHoldsAndFadesOutButASitterShowsNone)
{
    SceneObject& sitter = *SceneObject::Find("prisoner");
    sitter.GetInChildren<CharacterAnimationController>()->ShowHappiness();
    controller.ShowHappiness();
    game.session.RunSeconds(0.5f);
    EXPECT_EQ(Weight("HappinessLayer"), 1);
    EXPECT_EQ(sitter.GetInChildren<Animator>()->LayerWeight(animator.LayerIndex("HappinessLayer")), 0);

    game.session.RunSeconds(1);
    EXPECT_EQ(Weight("HappinessLayer"), 0);
}

TEST_F(PrisonerAnimation, SwimmingClimbingCarryingAndFightingCutReactionsOffAndKeepThemOff)
{
    using Controller = CharacterAnimationController;
    for (const auto setBusy : {&Controller::SetIsSwimming, &Controller::SetIsClimbing, &Controller::SetIsCarrying,
                               &Controller::SetIsFighting}) {
        controller.ShowHappiness();
        controller.BrushOff(5);
        game.session.RunSeconds(0.25f);
        // With weights no higher than 1, a product above 0.4 needs both layers above 0.4.
        EXPECT_GT(Weight("HappinessLayer") * Weight("BrushOffLayer"), 0.4f);

        (controller.*setBusy)(true);
        controller.ShowHappiness();
        controller.BrushOff(5);
        game.session.RunSeconds(0.25f);
        EXPECT_EQ(Weight("HappinessLayer") + Weight("BrushOffLayer"), 0);
        (controller.*setBusy)(false);
    }
}

TEST_F(PrisonerAnimation, AHalfDoneBlendTakesHalfTheTimeToGoBack)
{
    controller.SetIsSwimming(true);
    game.session.RunSeconds(0.5f);
    controller.SetIsSwimming(false);
    game.session.RunSeconds(0.25f);
    // The value moves by 1 per second: up to 0.5, then down by 0.25. Spreading the way back over a
    // full second would leave 0.375, outside the tolerance.
    EXPECT_NEAR(animator.Float("IsSwimming"), 0.25f, 0.04f);
}

TEST_F(PrisonerAnimation, ALandingSquashesTheModelAndItRecoversEvenFromTwoInARow)
{
    auto& bounce = *game.Member().GetObject().GetInChildren<BounceBehaviour>();
    // The second landing comes 0.05 s after the first, while the model is still squashed, so
    // taking that shape for the rest scale would fail the last check.
    for (int landing = 0; landing < 2; ++landing) {
        bounce.Bounce();
        game.session.RunSeconds(0.05f);
        EXPECT_LT(bounce.GetTransform().LocalScale().y, 0.9f);
        EXPECT_GT(bounce.GetTransform().LocalScale().z, 1.1f);
    }
    game.session.RunSeconds(0.5f);
    EXPECT_LT(glm::distance(bounce.GetTransform().LocalScale(), Vec3(1)), 1e-5f);
}

} // namespace
} // namespace tests

/*
 * Operates the rating popup and the developer panel in the running game, partly by taps through
 * the session and partly by calling the panel's handlers directly. Each test begins on the start
 * screen, where the fixture leaves it. The developer panel is not part of the started game, so
 * tests that need it build it from its catalogue prefab first. Results are read from the player's
 * statistics and from the session's error list, which is expected to be empty except where the
 * panel logs ad results there.
 */
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/rating/RateUsManager.h"
#include "game/shell/rating/RateUsStar.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/device/Application.h"
#include "platform/ui/Slider.h"
#include "tests/support/StartedGame.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace {

class Panels : public tests::StartedGame {
protected:
    void SetUp() override
    {
        Start();
        // The start screen must be up, with a second to settle, before a test taps anything.
        session.Do("until screen Start");
        session.RunSeconds(1);
    }

    // Makes a new panel on each call, so a test calls it once and keeps the reference.
    static CustomDevContent& CreateDeveloperPanel()
    {
        return *ObjectCreator::CreateObject<CustomDevContent>(
            ContentStorage::Instance().PrefabByType(CommonPrefabType::CustomDevContent));
    }
};

TEST_F(Panels, OnlyFourStarsOrMoreLeadToTheStore)
{
    int storeVisits = 0;
    Trackable listener;
    Application::OnOpenUrl.Subscribe(&listener, [&](const std::string&) { ++storeVisits; });
    const auto litStars = [] {
        return std::ranges::count_if(SceneObject::FindAll<RateUsStar>(), &RateUsStar::IsActive);
    };

    // The order matters: three stars must leave the player unrated, which could not be seen once
    // four stars had set the mark.
    for (const int stars : {3, 4}) {
        Game().RateUs()->ShowRateUs();
        session.Do("until popup RateUs");
        // On the second round this also shows that the popup forgets the stars lit before.
        EXPECT_EQ(litStars(), 0);
        // Run is used in place of Do because this command is expected to fail and its result is
        // inspected.
        EXPECT_FALSE(session.Run("tap rateButton")["ok"]) << "before a star is chosen";

        // Choosing five first proves that a lower choice puts stars out again and that the last
        // choice counts, not the highest.
        session.Do("tap star5");
        session.Do(fmt::format("tap star{}", stars));
        EXPECT_EQ(litStars(), stars);
        session.Do("tap rateButton");
        session.RunSeconds(1);
        // The counter runs across both rounds: 3 - 3 = 0 visits after three stars, 4 - 3 = 1 after
        // four.
        EXPECT_EQ(storeVisits, stars - 3);
        EXPECT_EQ(CommonStats().WasRated(), stars == 4);
    }
}

TEST_F(Panels, TheDeveloperPanelJumpsBetweenLevels)
{
    // Inactive objects are searched too, so a hidden panel would not slip through.
    EXPECT_FALSE(SceneObject::FindFirst<CustomDevContent>(Search::IncludeInactive)) << "in the shipped game";
    CustomDevContent& panel = CreateDeveloperPanel();
    session.RunFrame();
    session.Do("tap developerButton");
    session.Do("tap levelNumberNext");
    session.RunSeconds(1);
    EXPECT_EQ(GameStats().CurrentLevel(), 2);
    session.Do("tap skipLevel");
    session.RunSeconds(1);
    // Level numbers start at 1, so 0 is ignored without an error: the player stays on level 3,
    // reached by one step forward and one skip.
    panel.SetLevelNumber(0);
    EXPECT_EQ(GameStats().CurrentLevel(), 3);
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

TEST_F(Panels, EachScreenThatTheDeveloperPanelOpensLeadsBackToTheStart)
{
    CustomDevContent& panel = CreateDeveloperPanel();
    // Each script ends by waiting for the start screen, so the next one can open its screen from
    // there.
    const auto play = [this](std::initializer_list<const char*> commands) {
        for (const char* command : commands)
            session.Do(command);
        session.Do("until screen Start");
    };

    panel.Roulette_OnClick();
    play({"until screen Roulette", "tap closeButton"});

    panel.ShowSingleChest(true);
    play({"until screen SingleChest", "tap freeOpenButton", "until popup NewItem", "tap closeButton"});
    EXPECT_EQ(GameStats().CurrentChestsGiftType(), rewards::ChestGiftType::Car);

    panel.MultipleChests_OnClick();
    // The continue button appears only after the chests are opened, so the script waits for it
    // before tapping.
    play({"until screen MultipleChests", "tap chestButton", "tap chestButton", "tap chestButton",
          "until button continueButton", "tap continueButton"});
    EXPECT_EQ(GameStats().CurrentChestsGiftType(), rewards::ChestGiftType::Skin);
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

TEST_F(Panels, TheDeveloperPanelsTestAdsLogTheirResults)
{
    CustomDevContent& panel = CreateDeveloperPanel();
    using Dev = CustomDevContent;
    // The handlers are called through member pointers, one after another, in the order in which
    // their results are expected in the log.
    for (const auto request :
         {&Dev::Video_OnClick, &Dev::Interstitial_OnClick, &Dev::BannerShow_OnClick, &Dev::BannerHide_OnClick}) {
        (panel.*request)();
        // Gives each ad time to end and report before the next request, so that the results cannot
        // mix.
        session.RunSeconds(35);
    }
    // The start screen keeps the banner away.
    EXPECT_EQ(session.Errors(),
              (std::vector<std::string>{"Pylvax video: Success", "Pylvax inter: Skip",
                                        "Pylvax banner show: NotAvailable", "Pylvax banner hide: Success"}));
}

TEST_F(Panels, TheDeveloperPanelsSlidersSetTheirValues)
{
    CustomDevContent& panel = CreateDeveloperPanel();
    // Sliders in closed parts of the panel are inactive and would be missed by a plain search.
    for (Slider* slider : panel.GetObject().GetAllInChildren<Slider>(Search::IncludeInactive))
        slider->SetValue(1);
    // The same slider value 1 becomes 2, 30 and 10, so each slider is scaled to a range of its
    // own. The emoji size is a static of the panel, while the other two go into the player's
    // statistics.
    EXPECT_FLOAT_EQ(CustomDevContent::emojiSize, 2);
    EXPECT_FLOAT_EQ(GameStats().CharacterMaxMovementSpeed(), 30);
    EXPECT_FLOAT_EQ(GameStats().CharacterGravityScale(), 10);
}

TEST_F(Panels, TheDeveloperPanelCyclesThroughWhatTheShopsKnow)
{
    CustomDevContent& panel = CreateDeveloperPanel();
    // The car is set so that the step has to wrap round to SmallTruck; the character skin simply
    // moves on from the one a new player has.
    GameStats().SetCurrentCarSkinType(rewards::CarSkinType::GlamorousCar);
    panel.NextCarSkin();
    panel.NextCharacterSkin();
    EXPECT_EQ(GameStats().CurrentCarSkinType(), rewards::CarSkinType::SmallTruck);
    EXPECT_EQ(GameStats().CurrentCharacterSkinType(), rewards::CharacterSkinType::BlondieGirl);
}

} // namespace

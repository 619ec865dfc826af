/*
 * Constants for the reminders: ids that select a list of texts, and headings and bodies that
 * belong together by having the same member name. NotificationsContainer joins them into lists,
 * and Reminders books notifications from those lists.
 */
#pragma once

namespace game::shell {

/// The ids, titles and texts of the reminders.
struct NotificationKeys {
    /// Names a list of texts.
    struct Id {
        // An id serves twice: as the key of a list in the container and, through Reminders::Book,
        // as the id of the booked notification. A changed value would leave a reminder booked
        // under the old id in place, since Book removes only the id it is given.
        static constexpr const char* NewbieReturn = "newbie_return";
        static constexpr const char* RouletteRefresh = "roulette_refresh";
        static constexpr const char* RandomCollectionCharacterSkinObject = "random_collection_character_skin_object";
        static constexpr const char* RandomCollectionCarSkinObject = "random_collection_car_skin_object";
        // The list that Reminders::BookDaily works through, one entry a day.
        static constexpr const char* Standard = "standard";
    };

    /// The title that goes with the text of the same name.
    struct Heading {
        // The shared name is only a convention. A new heading needs a partner in Text and an entry
        // in the NotificationsContainer constructor before it can be shown.
        static constexpr const char* UnlockRarePrisoner = "Unlock a rare Prisoner!";
        static constexpr const char* UnlockUniqueCar = "Unlock a unique Car!";
        static constexpr const char* GetLootbox = "Get a lootbox!";
        static constexpr const char* CollectKeys = "Collect N keys!";
        static constexpr const char* BuildMansion = "Build a mansion!";
        static constexpr const char* RobBank = "Rob the Bank!";
        static constexpr const char* FreeMinute = "Free minute?";
        static constexpr const char* DoYouWantSomeFun = "Do you want some fun?";
        static constexpr const char* Bored = "Bored?";
        static constexpr const char* RandomPrisonerAvailable = "Random Prisoner available!";
        static constexpr const char* RandomCarAvailable = "Random \u0421ar available!";
        static constexpr const char* NewStuffInRoulette = "New stuff in Roulette!";
    };

    /// The body that goes with the heading of the same name.
    struct Text {
        // Texts in the standard list must differ from one another, because BookDaily passes the
        // text itself as the notification id and two equal ones would share it. The emoji stand in
        // the source as they are, so the file must be saved and compiled as UTF-8.
        static constexpr const char* UnlockRarePrisoner = "😎 Let\u2019s Go to Shop!";
        static constexpr const char* UnlockUniqueCar = "🚐 Let\u2019s Go to Shop!";
        static constexpr const char* GetLootbox = "📦 Let `s Play! Complete few levels!";
        static constexpr const char* CollectKeys = "😎 Come On! Win a best prize!";
        static constexpr const char* BuildMansion = "🏠 Let `s Play! Complete few levels!";
        static constexpr const char* RobBank = "😎 Come On! Get a ton of gold!";
        static constexpr const char* FreeMinute = "😀 Let `s Play! Enjoy it!";
        static constexpr const char* DoYouWantSomeFun = "😎 Let `s play! Now!";
        static constexpr const char* Bored = "😀 Let `s Play! Have QUICK FUN!";
        static constexpr const char* RandomPrisonerAvailable = "😎 Come On! Take it now!";
        static constexpr const char* RandomCarAvailable = "🚐 Come On! Take it now!";
        static constexpr const char* NewStuffInRoulette = "🎲 Spin for free!";
    };
};

} // namespace game::shell

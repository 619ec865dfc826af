/*
 * Builds the table from reminder id to title and text pairs in the constructor and looks lists up
 * in it. Nothing changes the table afterwards, so a returned pointer stays valid as long as the
 * container lives.
 */
#include "game/shell/reminders/NotificationsContainer.h"

namespace game::shell {

NotificationsContainer::NotificationsContainer()
{
    using Id = NotificationKeys::Id;
    using Heading = NotificationKeys::Heading;
    using Text = NotificationKeys::Text;

    // Give each id at least one pair: Reminders::Book picks at random without testing for an empty
    // list.
    notifications_[Id::NewbieReturn] = {
        {Heading::UnlockRarePrisoner, Text::UnlockRarePrisoner},
        {Heading::UnlockUniqueCar, Text::UnlockUniqueCar},
        {Heading::BuildMansion, Text::BuildMansion},
        {Heading::RobBank, Text::RobBank},
    };
    notifications_[Id::RouletteRefresh] = {
        {Heading::NewStuffInRoulette, Text::NewStuffInRoulette},
    };
    notifications_[Id::RandomCollectionCharacterSkinObject] = {
        {Heading::RandomPrisonerAvailable, Text::RandomPrisonerAvailable},
    };
    notifications_[Id::RandomCollectionCarSkinObject] = {
        {Heading::RandomCarAvailable, Text::RandomCarAvailable},
    };
    // BookDaily books one reminder for each entry, so these nine pairs fill days 1 to 9, and a
    // tenth would add a day.
    notifications_[Id::Standard] = {
        {Heading::UnlockRarePrisoner, Text::UnlockRarePrisoner},
        {Heading::UnlockUniqueCar, Text::UnlockUniqueCar},
        {Heading::GetLootbox, Text::GetLootbox},
        {Heading::CollectKeys, Text::CollectKeys},
        {Heading::BuildMansion, Text::BuildMansion},
        {Heading::RobBank, Text::RobBank},
        {Heading::FreeMinute, Text::FreeMinute},
        {Heading::DoYouWantSomeFun, Text::DoYouWantSomeFun},
        {Heading::Bored, Text::Bored},
    };
}

const std::vector<NotificationInfo>* NotificationsContainer::TryGetNotificationInfos(std::string_view id) const
{
    // The map's `std::less<>` lets find compare the string_view with the keys without building a
    // string.
    const auto entry = notifications_.find(id);
    return entry == notifications_.end() ? nullptr : &entry->second;
}

} // namespace game::shell

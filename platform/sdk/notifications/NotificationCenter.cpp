/*
 * Keeps the booked notifications, their channels and the last id in one shared state, loaded from
 * a record on first use. Each public method takes that state's mutex for its whole run. Sending
 * and effective cancelling write the entire state back. No timer runs: notifications that have
 * come due are dropped when the state is saved or listed.
 */
#include "platform/sdk/notifications/NotificationCenter.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/SdkRecords.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace platform::sdk {
namespace {

constexpr std::string_view kRecordName = "notifications";

struct Booking {
    int id;
    LocalNotification notification;
};

/// The centre's state, read from its record on first use.
struct Bookings {
    // The language makes other threads wait while the first one loads the record, so the
    // constructor needs no lock.
    static Bookings& Get()
    {
        static Bookings bookings;
        return bookings;
    }

    Bookings()
    {
        // The id counter is read first, so a bad entry further on does not reset it and ids are
        // not handed out twice. Entries read before the bad one are kept.
        try {
            const JsonValue record = SdkRecords::Load(kRecordName);
            lastId = record.value("lastId", 0);
            // Throws when the stored value is not an object, so channels stays something that can
            // be looked up by id. The temporary lives until the end of the statement, by which
            // time it has been copied.
            channels = record.value("channels", JsonValue::object()).get_ref<const JsonValue::object_t&>();
            for (const JsonValue& entry : record.value("pending", JsonValue::array())) {
                // Text that is not a date gives a default DateTime, whereas a date that is absent
                // or not a text throws and ends the loading.
                const DateTime date = DateTime::ParseIso(entry.at("date").get<std::string>()).value_or(DateTime());
                pending.push_back(
                    {entry.at("id"),
                     {entry.at("title"), entry.at("text"), date, entry.at("smallIcon"), entry.at("largeIcon")}});
            }
        } catch (const JsonValue::exception& error) {
            Log::Warning("Some stored notifications cannot be read: {}", error.what());
        }
    }

    // A time equal to now already counts as due. The caller holds the mutex.
    void DropDue()
    {
        const DateTime now = Time::Now();
        std::erase_if(pending, [now](const Booking& booking) { return booking.notification.fireTime <= now; });
    }

    void Save()
    {
        DropDue();
        JsonValue entries = JsonValue::array();
        // The keys written here are the ones the constructor reads; change both together.
        for (const auto& [id, notification] : pending) {
            entries.push_back({{"id", id},
                               {"date", notification.fireTime.ToIsoString()},
                               {"title", notification.title},
                               {"text", notification.text},
                               {"smallIcon", notification.smallIcon},
                               {"largeIcon", notification.largeIcon}});
        }
        SdkRecords::Save(kRecordName, {{"lastId", lastId}, {"channels", channels}, {"pending", entries}});
    }

    // Guards the fields below. Save and DropDue do not lock it themselves: their callers hold it,
    // and locking a std::mutex twice on one thread is not allowed.
    std::mutex mutex;
    int lastId = 0;
    JsonValue channels = JsonValue::object();
    std::vector<Booking> pending;
};

} // namespace

void NotificationCenter::RegisterChannel(const NotificationChannel& channel)
{
    Bookings& bookings = Bookings::Get();
    std::scoped_lock lock(bookings.mutex);
    // Registering an id again overwrites its entry. The importance is stored as its number, so
    // Default becomes 3. The record receives the change at the next Save.
    bookings.channels[channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
}

int NotificationCenter::Send(const LocalNotification& notification, const std::string& channelId)
{
    Bookings& bookings = Bookings::Get();
    std::scoped_lock lock(bookings.mutex);
    // Counted up before the channel is checked, so a refused notification uses up an id too: after
    // 7, the caller gets 8 either way. The first id ever is 1.
    const int id = ++bookings.lastId;
    if (bookings.channels.contains(channelId))
        bookings.pending.push_back({id, notification});
    else
        Log::Warning("There is no notification channel {}", channelId);
    // A notification whose time has already passed is dropped again here, though the caller still
    // gets its id.
    bookings.Save();
    return id;
}

void NotificationCenter::Cancel(int id)
{
    Bookings& bookings = Bookings::Get();
    std::scoped_lock lock(bookings.mutex);
    // An unknown id, or one that is already gone, causes no write.
    if (std::erase_if(bookings.pending, [id](const Booking& booking) { return booking.id == id; }) > 0)
        bookings.Save();
}

void NotificationCenter::CancelAll()
{
    Bookings& bookings = Bookings::Get();
    std::scoped_lock lock(bookings.mutex);
    if (bookings.pending.empty())
        return;
    bookings.pending.clear();
    bookings.Save();
}

std::vector<LocalNotification> NotificationCenter::Pending()
{
    Bookings& bookings = Bookings::Get();
    std::scoped_lock lock(bookings.mutex);
    // Trims the memory only; the record follows at the next Save.
    bookings.DropDue();
    std::vector<LocalNotification> notifications;
    for (const Booking& booking : bookings.pending)
        notifications.push_back(booking.notification);
    return notifications;
}

} // namespace platform::sdk

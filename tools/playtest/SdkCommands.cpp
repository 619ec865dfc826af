#include "platform/sdk/analytics/ReportingSdk.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::sdk;

namespace tools {
namespace {

constexpr float kDefaultTimeout = 60;

/// The events of this run, and how far `until event` has read those of each name.
class EventLog : public Trackable {
public:
    EventLog() { ReportingSdk::OnReport.Subscribe(this, &EventLog::Add); }

    const std::vector<JsonValue>& Events() const { return events_; }

    /// The oldest event of that name that has not been taken; null when there is none.
    JsonValue Take(const std::string& name)
    {
        std::size_t& next = nextUnread_[name];
        while (next < events_.size()) {
            if (const JsonValue& event = events_[next++]; event["name"] == name)
                return event;
        }
        return nullptr;
    }

private:
    void Add(const std::string& name, const ReportingSdk::Parameters& parameters)
    {
        events_.push_back({{"name", name}, {"parameters", JsonValue::object_t(parameters.begin(), parameters.end())}});
    }

    std::vector<JsonValue> events_;
    std::map<std::string, std::size_t> nextUnread_;
};

} // namespace

/// What the game has told the analytics and notification stand-ins.
void AddSdkCommands(Session& session)
{
    const auto log = std::make_shared<EventLog>();

    session.AddCommand("events", [log](Arguments&, JsonValue& answer) { answer["events"] = log->Events(); });

    session.AddCommand("until event", [&session, log](Arguments& arguments, JsonValue& answer) {
        const std::string name = arguments.Word();
        JsonValue event;
        const auto isTaken = [&] {
            if (event.is_null())
                event = log->Take(name);
            return !event.is_null();
        };
        session.RunUntil(isTaken, arguments.NumberOr(kDefaultTimeout), "event " + name);
        answer["event"] = event;
    });

    session.AddCommand("notifications", [](Arguments&, JsonValue& answer) {
        JsonValue& list = answer["notifications"] = JsonValue::array();
        for (const LocalNotification& pending : NotificationCenter::Pending())
            list.push_back(
                {{"title", pending.title}, {"text", pending.text}, {"date", pending.fireTime.ToIsoString()}});
    });
}

} // namespace tools

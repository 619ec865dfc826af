/*
 * Passes events and user properties on to the registered processor, or keeps them in memory and in
 * the preferences while there is none. Every send ends in `ForwardOrKeep`, which works on either
 * entry type because both offer `Fields` for storage and `SendTo` for replay. The constructor
 * reads back what an earlier run stored. The two lists are independent: replaying the events
 * leaves the kept properties waiting for the next property call.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/analytics/IAnalyticsProcessor.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "framework/core/services/Services.h"

namespace framework::analytics {
namespace {

// Kept entries go out before the new one, so the processor receives everything in the order in
// which it was sent.
template <class Entry>
void ForwardOrKeep(Entry entry, std::vector<Entry>& cache, const char* key)
{
    IAnalyticsProcessor* processor = Services::AnalyticsProcessor();
    if (!processor) {
        cache.push_back(std::move(entry));
        // The whole list is written again with every kept entry, so an entry is already stored
        // when the application ends before a processor exists.
        CustomPlayerPrefs::SetObjectValue(key, cache);
        return;
    }
    if (!cache.empty() || entry.type) {
        // The exchange empties the member before the first entry is sent. A send that leads back
        // into this function then finds nothing to replay, and cannot change the list that this
        // loop walks over.
        for (const Entry& kept : std::exchange(cache, {}))
            kept.SendTo(*processor);
        // Deleted only after the loop: if the application ends during the replay, the stored list
        // is still there for the next start.
        CustomPlayerPrefs::DeleteKey(key);
    }
    entry.SendTo(*processor);
}

// Tells a stored list without entries from a text that could not be read: `[]` gives true, while
// `{}` and a text that does not parse give false.
bool IsEmptyList(const std::string& text)
{
    try {
        const JsonTree json = StandardJson::Parse(text);
        const JsonTree::Array* list = json.If<JsonTree::Array>();
        return list && list->empty();
    } catch (const std::exception&) {
        return false;
    }
}

/// The kept entries. A stored text that gives none, and is no empty list, is damaged (the store has logged that): it
/// is moved to a key of its own, so that it can still be looked at and is neither read nor logged again at the next
/// start.
template <class Entry>
std::vector<Entry> ReadCache(const char* key)
{
    auto cache = CustomPlayerPrefs::GetObjectValue<std::vector<Entry>>(key);
    // An empty result alone proves nothing, since a missing key gives it too. Only a key that
    // exists and holds something other than `[]` is moved.
    if (cache.empty() && CustomPlayerPrefs::HasKey(key) && !IsEmptyList(CustomPlayerPrefs::GetString(key))) {
        CustomPlayerPrefs::SetString(std::string(key) + "_damaged", CustomPlayerPrefs::GetString(key));
        CustomPlayerPrefs::DeleteKey(key);
    }
    return cache;
}

} // namespace

// An event as it is stored. The names in `Fields` are the stored format, so renaming one cuts off
// entries kept by an earlier run. The members are filled by position in `SendEvent`, so their
// order matters as well.
struct AnalyticsManager::CachedEvent {
    static FieldList<CachedEvent> Fields()
    {
        return {{"type", &CachedEvent::type},
                {"eventName", &CachedEvent::eventName},
                {"parameters", &CachedEvent::parameters}};
    }

    void SendTo(IAnalyticsProcessor& processor) const
    {
        // No type means that the event was sent in the plain form, so it is replayed to every
        // service that is available by then.
        if (type)
            processor.SendEvent(AnalyticsServiceType{*type}, eventName, parameters);
        else
            processor.SendEvent(eventName, parameters);
    }

    std::optional<std::string> type;
    std::string eventName;
    EventParameters parameters;
};

struct AnalyticsManager::CachedUserProperty {
    static FieldList<CachedUserProperty> Fields()
    {
        return {{"type", &CachedUserProperty::type},
                {"name", &CachedUserProperty::name},
                {"value", &CachedUserProperty::value}};
    }

    void SendTo(IAnalyticsProcessor& processor) const
    {
        if (type)
            processor.SetUserProperty(AnalyticsServiceType{*type}, name, value);
        else
            processor.SetUserProperty(name, value);
    }

    std::optional<std::string> type;
    std::string name;
    std::string value;
};

IAnalyticsManager* AnalyticsManager::Instance()
{
    return Services::AnalyticsManager();
}

AnalyticsManager::AnalyticsManager()
    : cachedEvents_(ReadCache<CachedEvent>(AnalyticsEventCache)),
      cachedUserProperties_(ReadCache<CachedUserProperty>(AnalyticsPropertyCache))
{}

// Defined here because the entry structs are complete only in this file, and the vectors need
// complete types to destroy their elements.
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    ForwardOrKeep({std::nullopt, eventName, parameters}, cachedEvents_, AnalyticsEventCache);
}

void AnalyticsManager::SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                                 const EventParameters& parameters)
{
    ForwardOrKeep({type.moduleName, eventName, parameters}, cachedEvents_, AnalyticsEventCache);
}

void AnalyticsManager::SendEvent(const std::vector<AnalyticsServiceType>& types, const std::string& eventName,
                                 const EventParameters& parameters)
{
    // Each type becomes an entry of its own: three types without a processor add three kept
    // entries, and an empty list sends nothing.
    for (const AnalyticsServiceType& type : types)
        SendEvent(type, eventName, parameters);
}

void AnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    ForwardOrKeep({std::nullopt, propertyName, propertyValue}, cachedUserProperties_, AnalyticsPropertyCache);
}

void AnalyticsManager::SetUserProperty(const AnalyticsServiceType& type, const std::string& propertyName,
                                       const std::string& propertyValue)
{
    ForwardOrKeep({type.moduleName, propertyName, propertyValue}, cachedUserProperties_, AnalyticsPropertyCache);
}

void AnalyticsManager::SetUserProperty(const std::vector<AnalyticsServiceType>& types, const std::string& propertyName,
                                       const std::string& propertyValue)
{
    for (const AnalyticsServiceType& type : types)
        SetUserProperty(type, propertyName, propertyValue);
}

} // namespace framework::analytics

/*
 * Keeps one consent callback for each class name and calls it when a settings entry names that
 * class; registering a name again replaces its callback.
 */
#include "framework/advertising/privacy/ConsentReceivers.h"

#include <map>

namespace framework::advertising {
namespace {

std::map<std::string, Callback<bool>> receivers;

} // namespace

void ConsentReceivers::Register(std::string className, Callback<bool> setUserConsent)
{
    receivers.insert_or_assign(std::move(className), std::move(setUserConsent));
}

void ConsentReceivers::SetUserConsent(const std::string& entry, bool isConsentAvailable)
{
    // "A.B, C" looks up "A.B". Without a comma `find` gives `npos`, and `substr` then takes the
    // whole entry.
    if (const auto found = receivers.find(entry.substr(0, entry.find(','))); found != receivers.end())
        found->second(isConsentAvailable);
}

} // namespace framework::advertising

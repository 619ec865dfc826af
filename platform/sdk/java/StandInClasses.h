#pragma once

#include "platform/sdk/java/JavaVm.h"

namespace platform::sdk {

/// Every Java class that the desktop stands in for, under its full name.
std::vector<std::pair<std::string, JavaClassDefinition>> StandInClasses();

JavaClassDefinition ActivityClass();
JavaClassDefinition ReachabilityClass();
JavaClassDefinition UtilitiesClass();
JavaClassDefinition AttributionClass();
JavaClassDefinition NotificationsClass();
JavaClassDefinition LocalUserClass();
JavaClassDefinition SocialClass();
JavaClassDefinition SavedGamesClass();

/// Calls a callback of the Android library, unless it is null. The stand-ins report on the main thread only.
void Report(const JavaProxyPtr& callback, const JavaArguments& arguments = {});
/// The same at the next pump, from any thread: the answer to a request never comes inside the request.
void ReportLater(JavaProxyPtr callback, JavaArguments arguments = {});

} // namespace platform::sdk

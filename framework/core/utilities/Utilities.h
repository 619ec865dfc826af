#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

#include <string>

namespace framework::core {

/// Its name is the one under which the Java bridge finds the Android utilities class.
class Utilities {};

using EngineCancellationTokenSource = CancellationSource;

/// Compares the running version with the store's.
class XoApplicationVersionComparator {
public:
    static bool IsCurrentGameVersionLatest();
};

/// Shows web pages. This platform hands them to its browser, which chooses its own title.
class XoApplicationWebViewController {
public:
    static void ShowUrlInApplication(const std::string& url, const std::string& title);
};

/// Knows where the player is.
class XoCountryCodeRegister {
public:
    static std::string LocalPlayerCountryCode() { return "BY"; }
};

} // namespace framework::core

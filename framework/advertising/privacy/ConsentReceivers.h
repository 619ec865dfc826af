#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/TypeName.h"

#include <string>

namespace framework::advertising {

/// The classes that have to know the user's consent before they start, by the names that the settings give them.
class ConsentReceivers {
public:
    /// Makes the class's static `SetUserConsent` known under the class's own name.
    template <class T>
    static void Register()
    {
        Register(TypeName<T>(), &T::SetUserConsent);
    }

    static void Register(std::string className, Callback<bool> setUserConsent);
    /// What follows a comma in the entry names a module and is ignored. An unknown class is skipped.
    static void SetUserConsent(const std::string& entry, bool isConsentAvailable);
};

} // namespace framework::advertising

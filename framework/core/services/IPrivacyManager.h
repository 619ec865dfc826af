#pragma once

#include "framework/Vocabulary.h"

#include <string>

namespace framework::core {

/// Settles the user's consent to the use of personal data. Where none is registered, consent counts as given.
class IPrivacyManager {
public:
    virtual ~IPrivacyManager() = default;

    virtual bool IsPrivacyButtonAvailable() const = 0;
    virtual bool WasPersonalDataDeleted() const = 0;
    virtual void SetWasPersonalDataDeleted(bool wasDeleted) = 0;
    /// Answers with success and the link.
    virtual void GetTermsAndPolicyURI(Callback<bool, const std::string&> callback) = 0;
};

} // namespace framework::core

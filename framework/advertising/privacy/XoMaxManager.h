#pragma once

#include "framework/Vocabulary.h"

namespace framework::advertising {

class MaxPrivacyManager;

/// Starts the mediation SDK and has the consent screen shown where it is needed.
class XoMaxManager {
public:
    /// Answers false at once without settings or a key. Otherwise it answers true when consent is settled, however
    /// long that takes.
    static void Initialize(MaxPrivacyManager& privacyManager, Callback<bool> onCompleteCallback);
    static void ShowMediationDebugger();
};

} // namespace framework::advertising

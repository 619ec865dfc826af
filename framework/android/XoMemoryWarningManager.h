#pragma once

#include "framework/Vocabulary.h"

namespace framework::android {

/// Tells its listeners when the device runs low on memory. Main thread only.
class XoMemoryWarningManager {
public:
    static void RegisterMemoryWarning(const Callback<>& callback);
    static void UnregisterMemoryWarning(const Callback<>& callback);

private:
    static void Initialize();
    static void MemoryWarningCallback();

    static inline Event<> OnMemoryWarning;
};

} // namespace framework::android

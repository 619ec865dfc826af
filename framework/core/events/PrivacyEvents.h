#pragma once

#include "framework/core/events/IEvent.h"

namespace framework::core {

/// The player asked for their personal data to be deleted.
struct PrivacyPersonalDataDeletingDetected : IEvent {};

/// The consent popup of the first run can be shown.
struct PrivacyFirstGdprPopupReadyToShow : IEvent {};

} // namespace framework::core

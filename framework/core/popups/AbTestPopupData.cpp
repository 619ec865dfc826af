/*
 * Keeps both versions parsed, so a malformed text fails in the constructor or setter and not in a
 * comparison. With the defaults, 1.0 against 14.5, the GDPR dialog is chosen.
 */
#include "framework/core/popups/AbTestPopupData.h"

namespace framework::core {

AbTestPopupData::AbTestPopupData()
    : targetIosVersion_(BaseExtension::ToVersion(DefaultTargetIosVersion)),
      currentIosVersion_(BaseExtension::ToVersion(DefaultCurrentIosVersion))
{}

std::string AbTestPopupData::AttPopupTargetIosVersion() const
{
    return targetIosVersion_.ToString();
}

void AbTestPopupData::SetAttPopupTargetIosVersion(std::string_view version)
{
    targetIosVersion_ = BaseExtension::ToVersion(version);
}

} // namespace framework::core

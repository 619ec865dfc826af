#pragma once

#include "framework/core/abtest/IAbTestData.h"
#include "framework/core/text/BaseExtension.h"

#include <string>

namespace framework::core {

/// Chooses the privacy dialog by operating-system version: the tracking one from the target version on.
class AbTestPopupData final : public IAbTestData {
public:
    static constexpr const char* DefaultTargetIosVersion = "14.5";
    static constexpr const char* DefaultCurrentIosVersion = "1.0";

    AbTestPopupData();

    std::string AttPopupTargetIosVersion() const;
    /// Anything but two to four numbers joined by points is a `FormatError`.
    void SetAttPopupTargetIosVersion(std::string_view version);

    bool IsShowAttPopup() const { return currentIosVersion_ >= targetIosVersion_; }
    bool IsShowGdprPopup() const { return !IsShowAttPopup(); }

private:
    BaseExtension::Version targetIosVersion_;
    BaseExtension::Version currentIosVersion_;
};

} // namespace framework::core

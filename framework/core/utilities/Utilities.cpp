/*
 * Forwards both calls to the platform, turning the activity's "needs update" answer round and
 * dropping the page title.
 */
#include "framework/core/utilities/Utilities.h"

#include "framework/android/XoActivity.h"
#include "platform/device/Application.h"

namespace framework::core {

bool XoApplicationVersionComparator::IsCurrentGameVersionLatest()
{
    return !android::XoActivity::IsNeedUpdate();
}

void XoApplicationWebViewController::ShowUrlInApplication(const std::string& url, const std::string&)
{
    Application::OpenUrl(url);
}

} // namespace framework::core

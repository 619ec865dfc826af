/*
 * Scans the header fields in order, comparing names without regard to case.
 */
#include "framework/analytics/http/HttpResponse.h"

#include "platform/net/WebRequest.h"

namespace framework::analytics {

std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name)
{
    std::optional<std::string> found;
    // Without an early exit, the last of several matching keys wins.
    for (const auto& [key, value] : headers) {
        if (IsSameHeaderName(key, name))
            found = value;
    }
    return found;
}

} // namespace framework::analytics

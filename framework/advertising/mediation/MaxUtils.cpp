/*
 * Builds the JSON revenue record and the failure texts that the mediation code sends with its
 * events, and keeps the application version for the record.
 */
#include "framework/advertising/mediation/MaxUtils.h"

#include "framework/core/json/Json.h"
#include "platform/core/OrderedMap.h"
#include "platform/device/Application.h"

namespace framework::advertising {
namespace {

// Holds no value until `Initialize` runs, and the record then has null for it.
std::optional<std::string> appVersion;

} // namespace

void MaxUtils::Initialize()
{
    appVersion = Application::Version();
}

std::string MaxUtils::GetRevenueInfo(AdModule adModule, const sdk::AdImpression& impression)
{
    const sdk::AdMediation& mediation = sdk::AdMediation::Instance();
    // The values are texts, revenue included: it is written with up to 15 significant digits, so
    // 0.0125 becomes "0.0125" and 0.00001 becomes "1E-05".
    const OrderedMap<std::string, std::optional<std::string>> record = {
        {"ad_format", EnumName(adModule)},
        {"country_code", mediation.Configuration().countryCode},
        {"id", impression.creativeId},
        {"max_ad_unit_id", impression.adUnitId},
        {"network_name", impression.networkName},
        {"revenue", fmt::format("{:.15G}", impression.revenue)},
        {"third_party_ad_placement_id", impression.placement},
        {"app_version", appVersion},
        {"user_segment", mediation.UserSegmentName()},
    };
    return Json::Serialize(record);
}

std::string MaxUtils::Describe(const sdk::AdFailure& failure)
{
    return failure.message + " Info: " + failure.loadFailureInfo;
}

} // namespace framework::advertising

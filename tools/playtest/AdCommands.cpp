/*
 * Lets a playtest session steer `LocalAdMediation`: each command turns a word into an enum value
 * and writes it to the conditions of the shared instance.
 */
#include "platform/sdk/ads/LocalAdMediation.h"
#include "tools/playtest/Session.h"

#include <array>

using namespace platform;
using namespace platform::sdk;

namespace tools {

/// How the stand-in for the ad-mediation SDK behaves.
void AddAdCommands(Session& session)
{
    // The commands keep this reference after the function has returned, so it must not refer to a
    // local copy.
    LocalAdMediation::Conditions& conditions = LocalAdMediation::Instance().conditions;
    conditions.viewer = AdViewer::Watches;

    session.AddCommand("set consent", [&conditions](Arguments& arguments, JsonValue&) {
        // The states stand in the order of the words: `none` is choice 1, `DoesNotApply`.
        constexpr std::array kStates{ConsentDialogState::Applies, ConsentDialogState::DoesNotApply};
        conditions.consent = kStates[arguments.Choice({"applies", "none"})];
    });
    session.AddCommand("set ads", [&conditions](Arguments& arguments, JsonValue&) {
        constexpr std::array kSupplies{AdSupply::Ok, AdSupply::NoFill, AdSupply::ShowFails};
        conditions.supply = kSupplies[arguments.Choice({"ok", "no-fill", "show-fails"})];
    });
    session.AddCommand("set ad-viewer", [&conditions](Arguments& arguments, JsonValue&) {
        constexpr std::array kViewers{AdViewer::Manual, AdViewer::Watches, AdViewer::Skips};
        conditions.viewer = kViewers[arguments.Choice({"manual", "watches", "skips"})];
    });
}

} // namespace tools

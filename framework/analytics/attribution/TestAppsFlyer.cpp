/*
 * Draws labels and buttons that call the static XoAppsFlyerManager directly, without the analytics
 * service adapter. The panel is drawn on each GUI pass while the component is enabled. The consent
 * button has to be pressed before the one that initializes.
 */
#include "framework/analytics/attribution/TestAppsFlyer.h"

#include "framework/analytics/attribution/XoAppsFlyerManager.h"
#include "platform/device/Screen.h"
#include "platform/ui/ImmediateGui.h"

namespace framework::analytics {
namespace {

/// `top` is a share of the screen's height.
Rect Row(float top)
{
    const Vec2 screen = Screen::Size();
    // On a screen of 1000 by 2000, a top of 0.37 gives x 100, y 740, width 800 and height 120.
    return {screen.x * 0.1f, screen.y * top, screen.x * 0.8f, screen.y * 0.06f};
}

/// Enough of a key to tell which one it is.
std::string Masked(const std::string& key)
{
    // Shows a quarter of the key, at most four characters: a key of 22 shows four, one of 8 shows
    // two, and one shorter than 4 shows none.
    return "****" + key.substr(key.size() - std::min<std::size_t>(4, key.size() / 4));
}

void DrawPanel()
{
    ImmediateGui::SetButtonFontSize(Screen::Size().y * 0.035f);
    ImmediateGui::DrawLabel(Row(0.21f), "APP ID = " + XoAppsFlyerSettings::AppID());
    ImmediateGui::DrawLabel(Row(0.29f), "DEV KEY = " + Masked(XoAppsFlyerSettings::DevKey()));
    if (ImmediateGui::DrawButton(Row(0.37f), "Set user consent - True "))
        XoAppsFlyerManager::SetUserConsent(true);
    if (ImmediateGui::DrawButton(Row(0.45f), "Initialize "))
        XoAppsFlyerManager::Initialize();
    if (ImmediateGui::DrawButton(Row(0.61f), "Send Event = TEST"))
        XoAppsFlyerManager::LogEvent("TEST", "080");
}

} // namespace

void TestAppsFlyer::OnEnable()
{
    ImmediateGui::OnPass.Subscribe(this, &DrawPanel);
}

void TestAppsFlyer::OnDisable()
{
    ImmediateGui::OnPass.UnsubscribeAll(this);
}

} // namespace framework::analytics

/*
 * Holds the application's process-wide state and turns requests into flags or events. Quitting
 * only sets a flag, and opening a link only checks it and raises an event; acting on them is left
 * to whoever reads the flag or subscribes.
 */
#include "platform/device/Application.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

std::atomic<bool> isQuitRequested = false;
std::atomic<bool> isOnline = true;

} // namespace

std::string Application::Version()
{
    return APPLICATION_VERSION;
}

bool Application::IsDebugBuild()
{
    // The environment is read once, on the first call; later changes have no effect. An empty
    // value counts as set.
    static const bool isDebug = std::getenv("TUNNELBREAK_DEBUG") != nullptr;
    return isDebug;
}

DisplaySettings& Application::Display()
{
    static DisplaySettings settings;
    return settings;
}

void Application::Quit()
{
    isQuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return isQuitRequested;
}

bool Application::OpenUrl(const std::string& url)
{
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    // Spaces and control characters are refused anywhere in the link. Taking each byte as unsigned
    // keeps UTF-8 bytes, negative in a signed char, from counting as such.
    if (!isLink || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("Refused to open '{}': it is not a web or store link", url);
        return false;
    }
    OnOpenUrl.Raise(url);
    return true;
}

bool Application::IsOnline()
{
    return isOnline;
}

void Application::SetOnline(bool online)
{
    // Swapping and comparing in one atomic step means that two threads reporting the same change
    // raise the event once.
    if (isOnline.exchange(online) != online)
        OnOnlineChanged.Raise(online);
}

} // namespace platform

/*
 * Shows a buttonless system dialog through the activity, and keeps callbacks under generated keys
 * until native code names them. `Initialize` does no more than set the flag that the popup methods
 * check.
 */
#include "framework/android/XoSystemPopupManager.h"

#include "framework/android/XoActivity.h"
#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"
#include "platform/core/Random.h"

namespace framework::android {
namespace {

bool isInitialized = false;
// An entry stays from `CheckCallback` until `PopUpManagerCallback` takes it out; a key that never
// comes back keeps its callback here.
std::map<std::string, Callback<>> sendersCallback;

} // namespace

void XoSystemPopupManager::Initialize()
{
    isInitialized = true;
}

void XoSystemPopupManager::ShowPopupWithoutButtons(const Text& title, const Text& message)
{
    CheckInitialization();
    XoActivity::ShowPopup(CheckText(title), CheckText(message), false, {}, false);
}

void XoSystemPopupManager::HidePopupWithoutButtons()
{
    CheckInitialization();
}

void XoSystemPopupManager::ShowPopUp(const Text&, const Text&, const Text&, const Callback<>&)
{
    CheckInitialization();
}

void XoSystemPopupManager::ShowPopUpWithTwoButtons(const Text&, const Text&, const Text&, const Text&,
                                                   const Callback<>&, const Callback<>&, bool, bool)
{
    CheckInitialization();
}

std::string XoSystemPopupManager::CheckCallback(const Callback<>& callback)
{
    // `emplace` returns an iterator and a flag, so `first->first` is the key of the new entry.
    return callback ? sendersCallback.emplace(Random::NewGuid(), callback).first->first : std::string();
}

void XoSystemPopupManager::PopUpManagerCallback(const std::string& callbackName)
{
    // The entry leaves the map before its callback runs, so the callback may itself add or take
    // entries. An unknown or already used key does nothing.
    if (const auto entry = sendersCallback.extract(callbackName))
        entry.mapped()();
}

void XoSystemPopupManager::CheckInitialization()
{
    if (!isInitialized)
        throw InvalidOperationError(NoSystemPopupManagerText);
}

std::string XoSystemPopupManager::CheckText(const Text& value)
{
    if (!value)
        CustomDebug::LogWarning("Provided value is null");
    // A null text is shown as an empty one: it costs a warning, not the popup.
    return value.value_or("");
}

} // namespace framework::android

/*
 * Loads each identifier from its own file in the data folder, or makes and stores a new one. A
 * function-local static then keeps it, so the file is consulted once a run and the answer stays
 * the same even if storing failed.
 */
#include "platform/device/DeviceIdentity.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace {

// The length of `Random::NewGuid`'s text: 32 digits and 4 hyphens.
constexpr std::size_t kGuidLength = 36;

bool isAdvertisingIdSupported = true;

std::string LoadOrMakeId(const char* name)
{
    const std::filesystem::path file = Files::DataFolder() / "device" / name;
    // Only the length is checked. A missing file or one of another length, such as a truncated
    // one, leads to a new identifier.
    if (const auto stored = Files::Read(file); stored && stored->size() == kGuidLength)
        return *stored;
    const std::string id = Random::NewGuid();
    // An identifier that cannot be kept still serves for this run.
    Guarded([&] { Files::WriteAtomically(file, id); });
    return id;
}

} // namespace

std::string DeviceIdentity::UniqueId()
{
    static const std::string id = LoadOrMakeId("unique-id");
    return id;
}

std::string DeviceIdentity::AdvertisingId()
{
    static const std::string id = LoadOrMakeId("advertising-id");
    return id;
}

bool DeviceIdentity::RequestAdvertisingId(AdvertisingIdHandler handler)
{
    if (!isAdvertisingIdSupported)
        return false;
    // Posting keeps the handler from running inside the request, so the caller sees the result
    // true before any answer.
    Tasks::PostToMainThread(Unowned([handler] { handler(AdvertisingId(), true, ""); }));
    return true;
}

void DeviceIdentity::SetAdvertisingIdSupported(bool isSupported)
{
    isAdvertisingIdSupported = isSupported;
}

} // namespace platform

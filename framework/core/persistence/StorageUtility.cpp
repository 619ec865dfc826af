/*
 * Stores texts by key through CustomPlayerPrefs, behind a single StorageUtility that owns one
 * IStorage and forwards its calls to it. The constructor creates and initializes that storage, so
 * it is ready before Instance first returns.
 */
#include "framework/core/persistence/StorageUtility.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"

namespace framework::core {

std::string AndroidPlayerPrefsStorage::Load(std::string_view key)
{
    return CustomPlayerPrefs::GetString(key);
}

void AndroidPlayerPrefsStorage::Save(std::string_view key, std::string_view value)
{
    CustomPlayerPrefs::SetString(key, value);
}

void AndroidPlayerPrefsStorage::Remove(std::string_view key)
{
    CustomPlayerPrefs::DeleteKey(key);
}

StorageUtility::StorageUtility() : concreteStorage_(std::make_unique<AndroidPlayerPrefsStorage>())
{
    concreteStorage_->Initialize();
}

StorageUtility& StorageUtility::Instance()
{
    static StorageUtility instance;
    return instance;
}

} // namespace framework::core

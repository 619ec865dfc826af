#include "framework/host/interop/NativeCallbackWrappers.h"

#include <map>
#include <mutex>

namespace framework::host::InteropServices::PInvoke {

namespace {

struct HandleTable {
    std::mutex mutex;
    std::map<std::intptr_t, std::shared_ptr<CallbackWrapper>> wrappers;
    std::intptr_t lastHandle = 0;
};

HandleTable& Handles()
{
    // Never destroyed: native threads may still call while the process exits.
    static HandleTable& table = *new HandleTable;
    return table;
}

} // namespace

std::intptr_t CallbackWrapper::ToIntPtr()
{
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    if (handle_ == 0) {
        table.wrappers.emplace(table.lastHandle + 1, shared_from_this());
        handle_ = ++table.lastHandle;
    }
    return handle_;
}

void CallbackWrapper::Dispose()
{
    // The table may be the last owner, and the destructor must not run under its lock.
    const std::shared_ptr<CallbackWrapper> self = weak_from_this().lock();
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    table.wrappers.erase(std::exchange(handle_, 0));
}

std::shared_ptr<CallbackWrapper> CallbackWrapper::Take(std::intptr_t ptr, bool (*fits)(const CallbackWrapper&))
{
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    const auto entry = table.wrappers.find(ptr);
    if (entry == table.wrappers.end())
        return nullptr;
    std::shared_ptr<CallbackWrapper> wrapper = entry->second;
    if (wrapper->IsTransient() || !fits(*wrapper))
        table.wrappers.erase(std::exchange(wrapper->handle_, 0));
    return wrapper;
}

} // namespace framework::host::InteropServices::PInvoke

/*
 * Makes and looks up pools by name and builds the two anchors that hold their copies. The map and
 * defaultPool_ share ownership, so the default pool survives when ClearPool erases its map entry.
 * Clearing a name that has no pool does nothing.
 */
#include "framework/core/pools/PoolManager.h"

namespace framework::core {
namespace {

constexpr const char* kDefaultPoolName = "Pool";

} // namespace

PoolManager& PoolManager::Instance()
{
    static PoolManager instance;
    return instance;
}

PoolManager::PoolManager()
{
    SceneObject& root = SceneObject::Create("PoolManager");
    workAnchor_ = &root.AddChild("Work").GetTransform();
    idleAnchor_ = &root.AddChild("Idle").GetTransform();
    idleAnchor_->GetObject().SetActive(false);
}

Pool& PoolManager::Pool()
{
    if (!defaultPool_) {
        MakePool(kDefaultPoolName);
        defaultPool_ = pools_.at(kDefaultPoolName);
    }
    return *defaultPool_;
}

Pool& PoolManager::MakePool(const std::string& poolName)
{
    // The subscript adds an empty pointer for a new name, which is filled through the reference; a
    // known name returns its existing pool.
    std::shared_ptr<core::Pool>& pool = pools_[poolName];
    if (!pool)
        pool = std::make_shared<core::Pool>(*this);
    return *pool;
}

Pool* PoolManager::GetPool(const std::string& poolName) const
{
    const auto found = pools_.find(poolName);
    return found == pools_.end() ? nullptr : found->second.get();
}

void PoolManager::ClearPoolGroup(const std::string& poolName, const ObjectTemplate& source, bool clearWorkList)
{
    ClearGroup(poolName, source, clearWorkList);
}

void PoolManager::ClearGroup(const std::string& poolName, const Object& source, bool clearWorkList)
{
    if (core::Pool* pool = GetPool(poolName))
        pool->ClearGroup(source, clearWorkList);
}

void PoolManager::ClearPool(const std::string& poolName, bool clearWorkList)
{
    // Clear runs as part of the test, so the idle copies are destroyed even if the pool then
    // stays.
    if (core::Pool* pool = GetPool(poolName); pool && pool->Clear(clearWorkList))
        pools_.erase(poolName);
}

} // namespace framework::core

#pragma once

#include "framework/core/pools/Pool.h"

namespace framework::core {

/// The named pools, and the scene object "PoolManager" under which their copies work and rest.
class PoolManager {
public:
    static PoolManager& Instance();

    /// The default pool. It outlives `ClearPool`.
    core::Pool& Pool();
    core::Pool& MakePool(const std::string& poolName);
    core::Pool* GetPool(const std::string& poolName) const;

    void ClearPoolGroup(const std::string& poolName, const ObjectTemplate& source, bool clearWorkList);
    void ClearGroup(const std::string& poolName, const Object& source, bool clearWorkList);
    /// Also drops the pool when no copy is left.
    void ClearPool(const std::string& poolName, bool clearWorkList);

    /// Null once their root has been destroyed.
    Transform* WorkAnchor() const { return workAnchor_; }
    Transform* IdleAnchor() const { return idleAnchor_; }

private:
    PoolManager();

    std::map<std::string, std::shared_ptr<core::Pool>> pools_;
    std::shared_ptr<core::Pool> defaultPool_;
    Ref<Transform> workAnchor_;
    Ref<Transform> idleAnchor_;
};

} // namespace framework::core

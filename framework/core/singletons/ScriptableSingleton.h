#pragma once

#include "framework/core/debug/CustomDebug.h"
#include "platform/core/Object.h"
#include "platform/core/TypeName.h"
#include "platform/storage/Resources.h"

namespace framework::core {

/// Base of the settings asset `T`, loaded once from the resources under its class name. When there is no such
/// resource, a default-made `T` stands in. Main thread only.
template <class T>
class ScriptableSingleton : public Asset {
public:
    static T& Instance()
    {
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cachedInstance_ = std::make_shared<T>();
        }
        return *cachedInstance_;
    }

    /// Also true once `Instance` has made the default one.
    static bool DoesInstanceExist()
    {
        if (!cachedInstance_)
            cachedInstance_ = Resources::Load<T>(FileName());
        return cachedInstance_ != nullptr;
    }

protected:
    static std::string FileName() { return TypeName<T>(); }

private:
    static inline std::shared_ptr<T> cachedInstance_;
};

} // namespace framework::core

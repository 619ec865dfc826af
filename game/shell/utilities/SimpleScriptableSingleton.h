#pragma once

#include "framework/core/debug/CustomDebug.h"
#include "game/Vocabulary.h"
#include "platform/core/TypeName.h"
#include "platform/storage/Resources.h"

namespace game::shell {

/// A settings asset loaded once from the resources under its class name. When there is none, a default-made one
/// stands in for the rest of the run.
template <class T>
class SimpleScriptableSingleton : public Asset {
public:
    static T& Instance()
    {
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
            cachedInstance_ = std::make_shared<T>();
        }
        return *cachedInstance_;
    }

    /// Looks for the asset, but neither warns nor makes the stand-in.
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

} // namespace game::shell

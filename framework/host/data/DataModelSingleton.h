#pragma once

#include "framework/host/data/DataModel.h"

namespace framework::host {

/// The part of `DataModelSingleton` that does not depend on the model's class.
class SharedDataModel : public DataModel {
public:
    /// Saves, unloads and takes the source out of the hub.
    void Close() override;

protected:
    /// Whether this is still the model that its source would save.
    bool IsCurrent() const;
    /// From the hub's source for the type; a default one is added when there is none.
    static DataModelPtr LoadShared(const ModelType& type);
};

/// Gives the deriving model T one shared instance, which the active host's storage service saves.
template <class T>
class DataModelSingleton : public SharedDataModel {
public:
    /// Loads on first use and after the source has been closed, so ask each time and do not keep the result.
    static std::shared_ptr<T> Instance()
    {
        std::shared_ptr<T> model = instance_.lock();
        if (!model || !model->IsCurrent()) {
            model = std::static_pointer_cast<T>(LoadShared(ModelType::Of<T>()));
            instance_ = model;
        }
        return model;
    }

private:
    static inline std::weak_ptr<T> instance_;
};

} // namespace framework::host

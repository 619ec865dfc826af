#pragma once

#include "framework/host/data/DataSource.h"
#include "framework/host/storage/KeyValueStorage.h"

namespace framework::host {

/// A model under one key of a store. Saving also saves the store; deleting does not.
class KeyValueDataSource final : public DataSource {
public:
    KeyValueDataSource(const ModelType& type, const std::string& identifier, std::string key,
                       std::shared_ptr<IKeyValueStorage> storage, std::shared_ptr<const ISerializer> serializer);
    KeyValueDataSource(const ModelType& type, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                       std::shared_ptr<const ISerializer> serializer)
        : KeyValueDataSource(type, "", std::move(key), std::move(storage), std::move(serializer))
    {}

    const std::string& Key() const { return key_; }
    const ISerializer& Serializer() const { return *serializer_; }
    IKeyValueStorage& Storage() const { return *storage_; }

    bool IsExists() override { return storage_->ContainsKey(key_); }
    void Delete() override { storage_->Remove(key_); }

    /// Reads what is stored without touching the source; null when it is missing or unreadable.
    template <class T>
    std::shared_ptr<T> Peek()
    {
        return std::dynamic_pointer_cast<T>(Detached(LoadDataModel()));
    }

private:
    std::any LoadDataModel() override;
    bool SaveDataModel(const ObjectView& dataModel) override;

    std::string key_;
    std::shared_ptr<const ISerializer> serializer_;
    std::shared_ptr<IKeyValueStorage> storage_;
};

} // namespace framework::host

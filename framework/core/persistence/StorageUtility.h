#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace framework::core {

/// A store of texts by key. A missing key loads as the empty text.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void Initialize() = 0;
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

/// Texts in the preferences. They reach the disk with the store's next save; a removal saves at once.
class AndroidPlayerPrefsStorage final : public IStorage {
public:
    void Initialize() override {}
    std::string Load(std::string_view key) override;
    void Save(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
};

/// The editor keeps its texts in the same place.
using EditorStorage = AndroidPlayerPrefsStorage;

/// The text storage of this platform.
class StorageUtility {
public:
    static StorageUtility& Instance();

    std::string Load(std::string_view key) { return concreteStorage_->Load(key); }
    void Save(std::string_view key, std::string_view value) { concreteStorage_->Save(key, value); }
    void Remove(std::string_view key) { concreteStorage_->Remove(key); }

private:
    StorageUtility();

    std::unique_ptr<IStorage> concreteStorage_;
};

} // namespace framework::core

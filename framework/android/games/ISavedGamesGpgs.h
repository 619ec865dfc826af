#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/DateTime.h"

namespace framework::android {

/// A small key-value record that is kept in memory and stored whole in the player's cloud save. Saving, loading and
/// deleting do nothing, and report nothing, unless `IsAuthenticated`.
class ISavedGamesGpgs {
public:
    using Key = const std::string&;

    /// Whether a stored record was loaded, and whether a save succeeded. Raised on the Java thread that answers.
    Event<bool> OnProgressLoad;
    Event<bool> OnProgressSaved;

    virtual ~ISavedGamesGpgs() = default;

    /// Signs the player in first, if need be.
    virtual void Initialize() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoaded() const = 0;

    virtual void SetBool(Key key, bool value, bool shouldSaveImmediately = false) = 0;
    virtual void SetFloat(Key key, float value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDouble(Key key, double value, bool shouldSaveImmediately = false) = 0;
    virtual void SetInt(Key key, int value, bool shouldSaveImmediately = false) = 0;
    virtual void SetDateTime(Key key, DateTime value, bool shouldSaveImmediately = false) = 0;
    virtual void SetString(Key key, const std::string& value, bool shouldSaveImmediately = false) = 0;

    virtual bool GetBool(Key key, bool defaultValue = false) const = 0;
    virtual float GetFloat(Key key, float defaultValue = 0) const = 0;
    virtual double GetDouble(Key key, double defaultValue = 0) const = 0;
    virtual int GetInt(Key key, int defaultValue = 0) const = 0;
    virtual DateTime GetDateTime(Key key, DateTime defaultValue = {}) const = 0;
    virtual std::string GetString(Key key, const std::string& defaultValue = {}) const = 0;

    virtual bool HasKey(Key key) const = 0;
    /// These two save when they change something.
    virtual void DeleteKey(Key key) = 0;
    virtual void DeleteAll() = 0;

    /// A failed save reloads the stored record.
    virtual void Save() = 0;
    virtual void LoadGameProgress() = 0;
    /// Deletes the stored record and keeps the one in memory.
    virtual void DeleteGameProgress() = 0;
};

/// For a store without the games service: it keeps nothing, and its getters ignore their defaults.
class SavedGamesGpgsDummy final : public ISavedGamesGpgs {
public:
    void Initialize() override {}
    bool IsAuthenticated() const override { return false; }
    bool IsLoaded() const override { return false; }

    void SetBool(Key, bool, bool) override {}
    void SetFloat(Key, float, bool) override {}
    void SetDouble(Key, double, bool) override {}
    void SetInt(Key, int, bool) override {}
    void SetDateTime(Key, DateTime, bool) override {}
    void SetString(Key, const std::string&, bool) override {}

    bool GetBool(Key, bool) const override { return false; }
    float GetFloat(Key, float) const override { return 0; }
    double GetDouble(Key, double) const override { return 0; }
    int GetInt(Key, int) const override { return 0; }
    DateTime GetDateTime(Key, DateTime) const override { return {}; }
    std::string GetString(Key, const std::string&) const override { return {}; }

    bool HasKey(Key) const override { return false; }
    void DeleteKey(Key) override {}
    void DeleteAll() override {}
    void Save() override {}
    void LoadGameProgress() override {}
    void DeleteGameProgress() override {}
};

} // namespace framework::android

#pragma once

#include "framework/android/games/ISavedGamesGpgs.h"
#include "framework/android/games/ISocialGpgs.h"
#include "framework/core/json/JsonTree.h"
#include "platform/core/OrderedMap.h"
#include "platform/sdk/java/JavaVm.h"

#include <mutex>

namespace framework::android {

/// The cloud save behind the Android library. Bools and numbers read as each other and as text; a text reads only as
/// itself, or as a date-time, which is stored as ISO 8601 text. An impossible conversion throws `InvalidCastError`.
class SavedGamesGpgs final : public Trackable, public ISavedGamesGpgs {
public:
    /// The static methods of the Java class that stores the record.
    class IAndroidJavaClass {
    public:
        virtual ~IAndroidJavaClass() = default;
        virtual void CallStatic(std::string_view methodName, const sdk::JavaArguments& args = {}) = 0;
    };

    class ActualAndroidJavaClass final : public IAndroidJavaClass {
    public:
        explicit ActualAndroidJavaClass(std::string className) : class_(std::move(className)) {}
        void CallStatic(std::string_view methodName, const sdk::JavaArguments& args) override
        {
            class_.CallStatic(methodName, args);
        }

    private:
        sdk::JavaClass class_;
    };

    /// For a platform without the Java side.
    class DummyAndroidJavaClass final : public IAndroidJavaClass {
    public:
        void CallStatic(std::string_view, const sdk::JavaArguments&) override {}
    };

    explicit SavedGamesGpgs(ISocialGpgs& socialGpgs) : socialGpgs_(&socialGpgs) {}

    void Initialize() override;
    bool IsAuthenticated() const override;
    bool IsLoaded() const override { return isLoaded_; }

    void SetBool(Key key, bool value, bool shouldSaveImmediately) override;
    void SetFloat(Key key, float value, bool shouldSaveImmediately) override;
    void SetDouble(Key key, double value, bool shouldSaveImmediately) override;
    void SetInt(Key key, int value, bool shouldSaveImmediately) override;
    void SetDateTime(Key key, DateTime value, bool shouldSaveImmediately) override;
    void SetString(Key key, const std::string& value, bool shouldSaveImmediately) override;

    bool GetBool(Key key, bool defaultValue) const override;
    float GetFloat(Key key, float defaultValue) const override;
    double GetDouble(Key key, double defaultValue) const override;
    int GetInt(Key key, int defaultValue) const override;
    DateTime GetDateTime(Key key, DateTime defaultValue) const override;
    std::string GetString(Key key, const std::string& defaultValue) const override;

    bool HasKey(Key key) const override;
    void DeleteKey(Key key) override;
    void DeleteAll() override;

    void Save() override;
    void LoadGameProgress() override;
    void DeleteGameProgress() override;

private:
    using Progress = OrderedMap<std::string, JsonTree>;

    IAndroidJavaClass& SavedGamesAndroidJavaClass();
    void SetValue(Key key, JsonTree value, bool shouldSaveImmediately);
    /// Null for an unknown key.
    JsonTree GetValue(Key key) const;
    Progress ExchangeProgress(Progress progress);
    void OnGameProgressSaved(bool success);
    void OnJsonGameProgressLoaded(const std::string& json);

    Ref<ISocialGpgs> socialGpgs_;
    std::atomic<bool> isInitialized_ = false;
    std::atomic<bool> isLoaded_ = false;
    mutable std::mutex progressMutex_;
    Progress gameProgress_;
    std::mutex javaClassMutex_;
    std::unique_ptr<IAndroidJavaClass> androidJavaClass_;
};

} // namespace framework::android

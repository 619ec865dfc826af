/*
 * Defines the contract between the module table and the areas of the SDK. Callers name an area by
 * its interface and the table is searched with a dynamic cast, so an implementation can be
 * exchanged without its callers changing. The base class supplies a start that does nothing, and a
 * module overrides it only where it has work to do.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"

#include <variant>

namespace framework::analytics {

// Only pointers to it are passed here, so a declaration is enough.
class XoFirebaseSettings;

/// A parameter that keeps its type. The first alternative is a missing value.
using TypedValue = std::variant<std::monostate, std::string, bool, int, std::int64_t, float, double>;
using TypedParameters = OrderedMap<std::string, TypedValue>;

/// One area of the SDK. Those of a higher priority have started before any of a lower one begins.
class IFirebaseModule {
public:
    virtual ~IFirebaseModule() = default;
    // Modules with equal numbers start together. The default of 0 comes after the 100 of the
    // initialization module.
    virtual int InitializationPriority() const { return 0; }
    // Already complete, so a module without a start of its own does not hold up its group.
    // `settings` can be null, because `FirebaseManager::Initialize` passes on what it was given.
    virtual Task<> Initialize(const XoFirebaseSettings* settings) { return Tasks::Completed(); }
};

class IFirebaseAnalytics : public IFirebaseModule {
public:
    // Has to work before `Initialize` has run, since consent comes first.
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    virtual void LogEvent(const std::string& eventName, const TypedParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    virtual void SetScreenName(const std::string& screenName, const std::string& screenClass) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

class IFirebaseCrashlytics : public IFirebaseModule {
public:
    virtual void SetUserMetadata(const std::string& dataKey, const std::string& dataValue) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

class IFirebaseAuthentication : public IFirebaseModule {
public:
    virtual bool IsLoggedIn() const = 0;
    // The callback is taken by value, so an implementation can keep it after the call has
    // returned.
    virtual void SignIn(const std::string& token, Callback<bool> callback) = 0;
};

class IFirebaseDatabase : public IFirebaseModule {
public:
    virtual void SetUserData(const std::string& data, Callback<bool> callback) = 0;
    virtual void GetUserData(Callback<const std::string&> callback) = 0;
};

// Adds no calls of its own: the work of such a module lies in `Initialize`.
class IFirebaseInitialization : public IFirebaseModule {};

class IFirebaseRemoteConfig : public IFirebaseModule {
public:
    Event<bool> OnRemoteConfigFetch;

    virtual bool IsDataFetched() const = 0;
    virtual float GetRemoteSettingsFloat(const std::string& key) const = 0;
    virtual int GetRemoteSettingsInt(const std::string& key) const = 0;
    virtual bool GetRemoteSettingsBool(const std::string& key) const = 0;
    virtual std::string GetRemoteSettingsString(const std::string& key) const = 0;
};

class IFirebaseInstallations : public IFirebaseModule {
public:
    virtual void FetchInstanceId(Callback<const std::string&> callback) = 0;
};

} // namespace framework::analytics

/*
 * Defines how analytics calls are addressed: to every service, to one named type or to several.
 * Each way has its own small interface for events and another for properties, so that a class can
 * take on only the forms it supports. `IAnalyticsManager` joins all six, and its using
 * declarations are needed because the same method name inherited from several bases would
 * otherwise be ambiguous.
 */
#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/OrderedMap.h"

namespace framework::analytics {

using EventParameters = OrderedMap<std::string, std::string>;

/// Names one class of analytics service, in a form that can be stored.
struct AnalyticsServiceType {
    // Reads the name from the class's `kModuleName`; a class without that constant does not
    // compile here.
    template <class Service>
    static AnalyticsServiceType Of()
    {
        return {Service::kModuleName};
    }

    // Compares the module names letter for letter, so two classes that share a name count as the
    // same type.
    bool operator==(const AnalyticsServiceType&) const = default;

    // Stored with events and properties that wait for the processor. If a service's name changes
    // between two runs, entries kept under the old name no longer find it.
    std::string moduleName;
};

// The plain forms address every service, the typed ones only those named.

class IEventLogger {
public:
    virtual ~IEventLogger() = default;
    // Only this plain form has a default for the parameters; the typed forms must be given them,
    // even when empty.
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

class ITypedEventLogger {
public:
    virtual ~ITypedEventLogger() = default;
    virtual void SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                           const EventParameters& parameters) = 0;
};

class IMultipleTypedEventLogger {
public:
    virtual ~IMultipleTypedEventLogger() = default;
    // `AnalyticsManager` sends once per element in the order of the list, so a type listed twice
    // receives the event twice.
    virtual void SendEvent(const std::vector<AnalyticsServiceType>& types, const std::string& eventName,
                           const EventParameters& parameters) = 0;
};

class IUserPropertySetter {
public:
    virtual ~IUserPropertySetter() = default;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

class ITypedUserPropertySetter {
public:
    virtual ~ITypedUserPropertySetter() = default;
    virtual void SetUserProperty(const AnalyticsServiceType& type, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

class IMultipleTypedUserPropertySetter {
public:
    virtual ~IMultipleTypedUserPropertySetter() = default;
    // Sets the same value for each listed type; in `AnalyticsManager` an empty list sets nothing.
    virtual void SetUserProperty(const std::vector<AnalyticsServiceType>& types, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

/// Where the game sends its events and user properties, from the very start of the application. Main thread only.
class IAnalyticsManager : public IEventLogger,
                          public ITypedEventLogger,
                          public IMultipleTypedEventLogger,
                          public IUserPropertySetter,
                          public ITypedUserPropertySetter,
                          public IMultipleTypedUserPropertySetter {
public:
    using IEventLogger::SendEvent;
    using IMultipleTypedEventLogger::SendEvent;
    using IMultipleTypedUserPropertySetter::SetUserProperty;
    using ITypedEventLogger::SendEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;
};

} // namespace framework::analytics

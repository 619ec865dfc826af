#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"

namespace framework::core {

/// Which component is the singleton of one class, and whether another may still be made. Main thread only.
class EngineSingleton {
public:
    using AddComponent = void (*)(SceneObject& object);

    EngineSingleton(std::string typeName, AddComponent addComponent);

    /// With `autoCreate`, makes a missing instance under the persistent "AutoSingletons" root, unless the last one
    /// was destroyed: then the application is going down.
    Component* GetSingleton(bool autoCreate);
    bool HasFoundInstance() const { return instance_; }
    void InternalAwake(Component* instance);
    void InternalDestroy();

private:
    static Transform& AutocreateRoot();
    Component* Create() const;

    std::string typeName_;
    AddComponent addComponent_;
    Ref<Component> instance_;
    int globalInstanceCount_ = 0;
    bool destroySingletonCalled_ = false;
};

class ISingletonBehaviour {
public:
    virtual ~ISingletonBehaviour() = default;
    virtual bool IsSingletonObject() const = 0;
};

/// Base of the component `T` of which the scene holds one. Overrides of `OnCreate` and `OnDestroy` call the base's.
template <class T>
class SingletonBehaviour : public Component, public ISingletonBehaviour {
public:
    /// Made on first use when the scene has none. Null once the last one has been destroyed.
    static T* Instance() { return static_cast<T*>(Holder().GetSingleton(true)); }
    static T* InstanceIfExist() { return static_cast<T*>(Holder().GetSingleton(false)); }
    static bool HasFoundInstance() { return Holder().HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override
    {
        if (IsSingletonObject())
            Holder().InternalAwake(dynamic_cast<T*>(this));
    }

    void OnDestroy() override
    {
        if (IsSingletonObject())
            Holder().InternalDestroy();
    }

private:
    static EngineSingleton& Holder()
    {
        static EngineSingleton holder(TypeName<T>(), &AddDefault);
        return holder;
    }

    static void AddDefault(SceneObject& object)
    {
        if constexpr (std::is_default_constructible_v<T>)
            object.Add<T>();
        else
            object.Add<T>(typename T::Setup{});
    }
};

} // namespace framework::core

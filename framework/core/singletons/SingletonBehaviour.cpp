#include "framework/core/singletons/SingletonBehaviour.h"

#include "framework/core/debug/CustomDebug.h"

namespace framework::core {
namespace {

constexpr const char* kAutocreateRootName = "AutoSingletons";

} // namespace

EngineSingleton::EngineSingleton(std::string typeName, AddComponent addComponent)
    : typeName_(std::move(typeName)), addComponent_(addComponent)
{}

Component* EngineSingleton::GetSingleton(bool autoCreate)
{
    if (!instance_ && autoCreate && !destroySingletonCalled_)
        instance_ = Create();
    return instance_;
}

void EngineSingleton::InternalAwake(Component* instance)
{
    if (++globalInstanceCount_ > 1)
        CustomDebug::LogWarning("More than one awake of SingletonBehaviour " + typeName_);
    else
        instance_ = instance;
}

void EngineSingleton::InternalDestroy()
{
    if (globalInstanceCount_ <= 0) {
        CustomDebug::LogWarning("More than one destroy of SingletonBehaviour " + typeName_);
    } else if (--globalInstanceCount_ == 0) {
        destroySingletonCalled_ = true;
        instance_ = nullptr;
    }
}

Transform& EngineSingleton::AutocreateRoot()
{
    static Ref<SceneObject> root;
    if (!root)
        root = SceneObject::Find(kAutocreateRootName);
    if (!root) {
        root = &SceneObject::Create(kAutocreateRootName);
        root->KeepAcrossScenes();
    }
    return root->GetTransform();
}

Component* EngineSingleton::Create() const
{
    SceneObject& object = SceneObject::Create(typeName_);
    addComponent_(object);
    object.GetTransform().SetParent(&AutocreateRoot());
    CustomDebug::LogWarning("Create singleton : " + typeName_);

    auto* component = dynamic_cast<Component*>(object.Get<ISingletonBehaviour>());
    if (!component)
        CustomDebug::LogError("Auto created object does not have component " + typeName_);
    return component;
}

} // namespace framework::core

/*
 * Keeps the process-wide table of Java classes by name and answers static calls and field reads
 * from it. A JavaClass looks its definition up once, when it is made, and then finds methods and
 * fields in it by name. Calls towards the game go through JavaProxy::Call, which marks the thread
 * as attached meanwhile.
 */
#include "platform/sdk/java/JavaVm.h"

#include "platform/sdk/java/StandInClasses.h"

#include <fmt/format.h>

#include <mutex>
#include <utility>

namespace platform::sdk {
namespace {

// One flag for each thread; a new thread starts detached.
thread_local bool isThreadAttached = false;

class Registry {
public:
    static Registry& Get()
    {
        static Registry registry;
        return registry;
    }

    void Define(std::string name, JavaClassDefinition definition)
    {
        std::scoped_lock lock(mutex_);
        // Puts a new object in place and leaves the old one untouched, so handles already made
        // keep working with the old definition.
        classes_[std::move(name)] = std::make_shared<const JavaClassDefinition>(std::move(definition));
    }

    std::shared_ptr<const JavaClassDefinition> Find(const std::string& name) const
    {
        std::scoped_lock lock(mutex_);
        const auto found = classes_.find(name);
        if (found == classes_.end())
            throw JavaException(fmt::format("Java class not found: {}", name));
        return found->second;
    }

private:
    Registry()
    {
        for (auto& [name, definition] : StandInClasses())
            Define(name, std::move(definition));
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const JavaClassDefinition>> classes_;
};

} // namespace

void JavaProxy::Call(std::string_view method, const JavaArguments& arguments)
{
    struct Attachment {
        // Remembers the former state, and the destructor restores it even when Invoke throws. In a
        // nested call the inner one finds true and leaves true; only the outer one goes back to
        // false.
        bool wasAttached = std::exchange(isThreadAttached, true);
        ~Attachment() { isThreadAttached = wasAttached; }
    } attachment;
    Invoke(method, arguments);
}

JavaClassDefinition& JavaClassDefinition::Raw(std::string name, RawMethod method)
{
    // A second method of the same name replaces the first.
    methods_[std::move(name)] = std::move(method);
    return *this;
}

JavaClassDefinition& JavaClassDefinition::Field(std::string name, JavaValue value)
{
    fields_[std::move(name)] = std::move(value);
    return *this;
}

// Looks up name_ and not the parameter, which has been moved from. This relies on name_ being
// declared before definition_.
JavaClass::JavaClass(std::string name) : name_(std::move(name)), definition_(Registry::Get().Find(name_)) {}

JavaValue JavaClass::CallStatic(std::string_view method, const JavaArguments& arguments) const
{
    const auto found = definition_->methods_.find(method);
    if (found == definition_->methods_.end())
        throw JavaException(fmt::format("Java method not found: {}.{}", name_, method));
    // Runs without a lock, so a method that touches shared state must guard it itself.
    return found->second(arguments);
}

JavaValue JavaClass::StaticField(std::string_view field) const
{
    const auto found = definition_->fields_.find(field);
    if (found == definition_->fields_.end())
        throw JavaException(fmt::format("Java field not found: {}.{}", name_, field));
    return found->second;
}

void JavaVm::Define(std::string className, JavaClassDefinition definition)
{
    Registry::Get().Define(std::move(className), std::move(definition));
}

bool JavaVm::IsThreadAttached()
{
    return isThreadAttached;
}

void JavaVm::AttachThread()
{
    // A flag and not a count: one detach undoes any number of attaches.
    isThreadAttached = true;
}

void JavaVm::DetachThread()
{
    isThreadAttached = false;
}

} // namespace platform::sdk

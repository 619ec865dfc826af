#include "framework/core/container/ServiceType.h"

#include "framework/core/Errors.h"
#include "framework/core/container/TypeNameHelper.h"

#include <fmt/format.h>
#include <map>
#include <mutex>

namespace framework::core {

bool ServiceType::operator==(const ServiceType& other) const
{
    return info_ == other.info_ || (info_ && other.info_ && info_->id == other.info_->id);
}

std::string ServiceType::DisplayName() const
{
    return TypeNameHelper::GetTypeDisplayName(info_->id);
}

std::string ServiceType::FullName() const
{
    return TypeNameHelper::GetQualifiedName(info_->id);
}

bool ServiceType::IsAssignableFrom(ServiceType other) const
{
    return *this == other || info_->catchPointer(other.info_->throwPointer, nullptr).has_value();
}

std::vector<ConstructorInfo> ServiceType::Constructors() const
{
    return info_->constructors ? info_->constructors() : std::vector<ConstructorInfo>();
}

ServiceObject ServiceType::MakeList(const std::vector<ServiceObject>& elements) const
{
    return info_->makeList(elements);
}

struct ServiceObject::State {
    ServiceType type;
    std::shared_ptr<void> object;
    platform::Lifetime life;
    std::mutex viewsLock;
    std::map<std::type_index, void*> views;
};

ServiceObject::ServiceObject(ServiceType type, std::shared_ptr<void> object, platform::Lifetime life)
{
    if (!object)
        return;
    state_ = std::make_shared<State>();
    state_->type = type;
    state_->object = std::move(object);
    state_->life = std::move(life);
}

ServiceObject::operator bool() const
{
    return state_ && !state_->life.HasEnded();
}

bool ServiceObject::operator==(const ServiceObject& other) const
{
    if (!state_ || !other.state_)
        return state_ == other.state_;
    return state_->object == other.state_->object;
}

ServiceType ServiceObject::Type() const
{
    return state_ ? state_->type : ServiceType();
}

std::shared_ptr<void> ServiceObject::As(ServiceType type) const
{
    if (!*this)
        return nullptr;
    if (type == state_->type)
        return state_->object;

    const std::scoped_lock lock(state_->viewsLock);
    const auto [view, isNew] = state_->views.try_emplace(type.Key());
    if (isNew)
        view->second =
            type.info_->catchPointer(state_->type.info_->throwPointer, state_->object.get()).value_or(nullptr);
    return view->second ? std::shared_ptr<void>(state_->object, view->second) : nullptr;
}

std::shared_ptr<void> ServiceObject::Cast(ServiceType type) const
{
    std::shared_ptr<void> view = As(type);
    if (!view && *this)
        throw InvalidCastError(fmt::format("'{}' is not a '{}'.", Type().DisplayName(), type.DisplayName()));
    return view;
}

} // namespace framework::core

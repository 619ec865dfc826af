#include "framework/core/debug/CustomDebug.h"

#include "framework/core/build/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"

namespace framework::core {
namespace {

std::string NameOf(const Object& context)
{
    if (const auto* object = dynamic_cast<const SceneObject*>(&context))
        return object->Name();
    if (const auto* component = dynamic_cast<const Component*>(&context))
        return component->Name();
    if (const auto* asset = dynamic_cast<const Asset*>(&context))
        return asset->Name();
    return TypeName(typeid(context));
}

void Write(LogLevel level, std::string_view message, const Object* context)
{
    if (!CustomDebug::Enable())
        return;
    if (context)
        Log::Write(level, fmt::format("{} ({})", message, NameOf(*context)));
    else
        Log::Write(level, message);
}

} // namespace

bool CustomDebug::Enable()
{
    return BuildInfo::IsDebugBuild();
}

void CustomDebug::Log(std::string_view message, const Object* context)
{
    Write(LogLevel::Info, message, context);
}

void CustomDebug::LogWarning(std::string_view message, const Object* context)
{
    Write(LogLevel::Warning, message, context);
}

void CustomDebug::LogError(std::string_view message, const Object* context)
{
    Write(LogLevel::Error, message, context);
}

} // namespace framework::core

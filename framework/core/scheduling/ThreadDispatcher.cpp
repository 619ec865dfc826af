/*
 * Records the thread on which the dispatcher's OnCreate runs and attaches other threads to the
 * Java machine around a piece of work. CheckThreadAttach tests the calling thread against that
 * record through IsMainThread.
 */
#include "framework/core/scheduling/ThreadDispatcher.h"

#include "platform/scene/SceneObject.h"
#include "platform/sdk/java/JavaVm.h"

#include <atomic>

namespace framework::core {
namespace {

std::atomic<std::thread::id> mainThread;

class JavaThreadAttachment {
public:
    JavaThreadAttachment() { sdk::JavaVm::AttachThread(); }
    JavaThreadAttachment(const JavaThreadAttachment&) = delete;
    ~JavaThreadAttachment() { sdk::JavaVm::DetachThread(); }
};

} // namespace

void ThreadDispatcher::Initialize()
{
    static Ref<ThreadDispatcher> instance;
    if (instance)
        return;
    SceneObject& object = SceneObject::Create("ThreadDispatcher");
    object.KeepAcrossScenes();
    instance = &object.Add<ThreadDispatcher>();
}

void ThreadDispatcher::OnCreate()
{
    mainThread = std::this_thread::get_id();
}

bool ThreadDispatcher::IsMainThread(std::thread::id thread)
{
    const std::thread::id recorded = mainThread;
    return recorded == std::thread::id() || recorded == thread;
}

void ThreadDispatcher::CheckThreadAttach(const std::function<void()>& work)
{
    // Stays empty on the main thread and on one that is already attached, so only an attachment
    // made here is undone, even when the work throws.
    std::optional<JavaThreadAttachment> attachment;
    if (!IsMainThread(std::this_thread::get_id()) && !sdk::JavaVm::IsThreadAttached())
        attachment.emplace();
    work();
}

} // namespace framework::core

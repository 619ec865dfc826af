#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/Component.h"

#include <functional>
#include <thread>

namespace framework::core {

/// Knows which thread is the main one, so that Java work on any other can be attached to the Java machine.
class ThreadDispatcher final : public Component {
public:
    /// Called once when the application loads, before the first scene. Until then every thread counts as the main one.
    static void Initialize();
    static bool IsMainThread(std::thread::id thread);

    /// Runs `work` here and now, with this thread attached for the duration if it has to be.
    static void CheckThreadAttach(const std::function<void()>& work);

private:
    void OnCreate() override;
};

} // namespace framework::core

/*
 * Demonstrates the start-up queue: `OnCreate` registers three services with their callbacks, and
 * the completion callback then fetches each one by its abstraction and uses it.
 */
#include "framework/core/startup/sample/TestInitializationQueue.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/services/Services.h"
#include "framework/core/startup/InitializationQueue.h"

namespace framework::core::sample {
namespace {

void UseServices()
{
    Services::GetRequiredService<IServiceA>().Test();
    Services::GetRequiredService<IServiceB>().Test();
    CustomDebug::Log(Services::GetRequiredService<IServiceC>().ObjectName());
}

void ReportFailure(IInitializableService&, InitializationStatus)
{
    CustomDebug::LogError("Initialization queue failed!");
}

} // namespace

void ServiceA::Test()
{
    CustomDebug::Log("ServiceA");
}

void ServiceAMock::Test()
{
    CustomDebug::Log("ServiceAMock");
}

void ServiceB::Test()
{
    CustomDebug::Log("ServiceB");
}

void ServiceB::InitializeService(IServiceContainer&, Callback<> onCompleteCallback, InitializationErrorCallback)
{
    // There is nothing to wait for, so completion is reported before this call returns and the
    // error callback is left unused.
    onCompleteCallback();
}

void TestInitializationQueue::OnCreate()
{
    // Start order comes from each class's `InitQueueService` number, not from these calls: 10, 1
    // and -1 for A, B and C give C, B, A.
    InitializationQueue::Instance()
        .AddService<ServiceA>()
        .AddService<ServiceB>()
        .AddService<ServiceC>(setup_.serviceCPrefab)
        .SetOnComplete(&UseServices)
        .SetOnError(&ReportFailure)
        .Apply();
}

} // namespace framework::core::sample

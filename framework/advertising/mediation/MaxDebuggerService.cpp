/*
 * Gives debug builds a touch gesture for the mediation debugger, by way of a scene object that
 * outlives scene changes.
 */
#include "framework/advertising/mediation/MaxDebuggerService.h"

#include "framework/advertising/privacy/XoMaxManager.h"
#include "framework/core/build/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace framework::advertising {

void MaxDebuggerEnabler::OnUpdate()
{
    // Four touches are enough, and the call is repeated on each update while they stay down.
    if (Input::Touches().size() > 3)
        XoMaxManager::ShowMediationDebugger();
}

void MaxDebuggerService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                           InitializationErrorCallback)
{
    if (BuildInfo::IsDebugBuild()) {
        SceneObject& object = SceneObject::Create("MaxDebuggerEnabler");
        object.KeepAcrossScenes();
        object.Add<MaxDebuggerEnabler>();
    }
    // Called outside the check, so start-up also goes on in builds that get no such object.
    onCompleteCallback();
}

} // namespace framework::advertising

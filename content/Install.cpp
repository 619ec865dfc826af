/*
 * Fills a local catalogue area by area, and as a separate later step brings the framework up and
 * loads the first scene.
 */
#include "content/Install.h"

#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/shell/FirstScene.h"
#include "framework/core/assets/GUIDMapper.h"
#include "framework/core/scheduling/ThreadDispatcher.h"
#include "platform/scene/Scenes.h"

namespace content {

void Install()
{
    Catalogue catalogue;
    AddShellContent(catalogue);
    AddAdvertisingContent(catalogue);
    AddSdkContent(catalogue);
    AddUiContent(catalogue);
    AddLevelContent(catalogue);
    AddObjectsContent(catalogue);
    AddCharactersContent(catalogue);
    AddCarsContent(catalogue);
    AddEffectsContent(catalogue);
    AddRewardsContent(catalogue);
    AddBuilderContent(catalogue);
}

void Launch()
{
    // The dispatcher and the GUID mapper are set up before the scene loads, because loading it
    // starts the game.
    ThreadDispatcher::Initialize();
    GUIDMapper::RuntimeInitialize();
    Scenes::LoadFirst(kFirstScene);
}

} // namespace content

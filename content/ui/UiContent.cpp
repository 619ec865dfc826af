/*
 * Pairs the keys of the interface with the functions that build them, then lets `AddWidgets` add
 * the small pieces. A new screen or popup needs a key, a builder declared in `UiTemplates.h` and a
 * line here.
 */
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/ui/UiTemplates.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/ResultFlowManager.h"
#include "game/ui/UiPopupType.h"
#include "game/ui/UiScreenType.h"

namespace content {

void AddUiContent(Catalogue& catalogue)
{
    catalogue.AddTemplate(AlwaysExistingManagerType::GuiManager, BuildUiManager);
    catalogue.AddManager<rewards::ResultFlowManager>(SimpleManagerType::ResultFlow);
    catalogue.AddManager<rewards::ProposalManager>(SimpleManagerType::Proposal);
    // `BuildFirstScene` asks for these two keys and throws if either is absent.
    catalogue.AddTemplate(CommonPrefabType::Loader, BuildLoader);
    catalogue.AddTemplate(CommonPrefabType::LoaderFakeCamera, BuildLoaderCamera);

    catalogue.AddTemplate(ui::UiScreenType::Start, BuildStartScreen);
    catalogue.AddTemplate(ui::UiScreenType::Game, BuildGameScreen);
    catalogue.AddTemplate(ui::UiScreenType::Fail, BuildFailScreen);
    catalogue.AddTemplate(ui::UiScreenType::ResultCommon, BuildCommonResultScreen);
    catalogue.AddTemplate(ui::UiScreenType::ResultBonus, BuildBonusResultScreen);
    catalogue.AddTemplate(ui::UiScreenType::ResultShop, BuildShopResultScreen);

    // The two message popups have no key here, because `BuildUiManager` passes their templates
    // directly to the `PopupManager`.
    catalogue.AddTemplate(ui::UiPopupType::Settings, BuildSettingsPopup);
    catalogue.AddTemplate(ui::UiPopupType::RateUs, BuildRateUsPopup);
    catalogue.AddTemplate(ui::UiPopupType::NoInternet, BuildNoInternetPopup);
    catalogue.AddTemplate(ui::UiPopupType::NoVideo, BuildNoVideoPopup);

    // Common and bonus results have both a screen and a scene, under separate keys; the shop
    // result has only a screen and the new car only a scene.
    catalogue.AddScene(CommonSceneType::CompleteCommon, BuildCommonResultScene);
    catalogue.AddScene(CommonSceneType::CompleteBonus, BuildBonusResultScene);
    catalogue.AddScene(CommonSceneType::NewCar, BuildNewCarScene);

    AddWidgets(catalogue);
}

} // namespace content

/*
 * Registers the first scene, the start-up configuration, the game config, the developer panel, the
 * shell's managers and the sounds. What it hands over are builder functions, not finished objects,
 * and the builders that need shared settings read their own section of them when they run. The
 * sound records are the exception: their list is read during registration, because its keys are
 * what gets registered.
 */
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/DataTables.h"
#include "content/shell/DeveloperPanel.h"
#include "content/shell/FirstScene.h"
#include "content/shell/GameConfigFile.h"
#include "content/shell/StartUpServices.h"
#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/startup/InitializationQueueConfiguration.h"
#include "game/shell/feedback/AudioSourceWrapper.h"
#include "game/shell/feedback/SoundConfig.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/GameManager.h"
#include "game/shell/rating/RateUsManager.h"
#include "game/shell/scenes/ScenesLoader.h"
#include "game/shell/scenes/SecondaryScenesManager.h"
#include "game/shell/state/StatisticsManager.h"
#include "game/shell/timers/TimersUpdateManager.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/scene/Scenes.h"

namespace content {
namespace {

// Keeps nothing between calls, so each builder can ask for its section without depending on
// another having run before it.
DataNode ShellSettings()
{
    return DataNode::Load("settings/Shell.json");
}

void BuildGameManager(SceneObject& root)
{
    // Each of these listens for something before anyone would ask for it, or is needed while the game shuts down.
    using enum SimpleManagerType;
    // Registering a manager does not put it in this list: `RateUs`, `Scenes` and `SecondaryScenes`
    // have catalogue entries below but are not defaults.
    root.Add<GameManager>({.defaultManagers = {Sounds, Taptic, TimersUpdate, LevelsOrder, ResultFlow, Locations, Camera,
                                               Level, Shop, Builder, Proposal}});
}

void BuildStatisticsManager(SceneObject& root)
{
    // Key and settings class are matched by hand here, so a new kind of statistics needs an entry
    // that names both.
    root.Add<shell::StatisticsManager>(
        {.statisticsSettings = {
             {StatisticsType::Analytics, std::make_shared<AnalyticsStatisticsSettings>()},
             {StatisticsType::Common, std::make_shared<CommonStatisticsSettings>()},
             {StatisticsType::Game, std::make_shared<GameStatisticsSettings>()},
         }});
}

void BuildSoundPlayer(SceneObject& root)
{
    // The inner `Add` runs first, as its result is an argument of the outer one, so the wrapper
    // gets a source that already exists on the same object.
    root.Add<AudioSourceWrapper>({.source = &root.Add<AudioSource>()});
}

void BuildSoundsManager(SceneObject& root)
{
    const DataNode sounds = ShellSettings()["sounds"];
    SoundsManager::Setup setup{.audioSourceWrapperPrefab = MakeTemplate("Sound", &BuildSoundPlayer),
                               .maxSoundsCount = sounds["maxSoundsCount"].As<int>()};
    // Each field pairs a sound's key with its own limit, apart from the overall `maxSoundsCount`.
    // The limits must be in place before `setup` is moved into the manager.
    for (const auto& [key, limit] : sounds["limits"].Fields())
        setup.soundsLimiter.AddStoredEntry(key, limit.As<int>());
    root.Add<SoundsManager>(std::move(setup));
}

void BuildTapticManager(SceneObject& root)
{
    const DataNode haptics = ShellSettings()["haptics"];
    root.Add<TapticManager>({.taptics = ReadTable<TapticType, HapticPattern>(haptics["patterns"]),
                             .delayBetweenTaptics = haptics["delayBetweenTaptics"].As<float>()});
}

void BuildRateUsManager(SceneObject& root)
{
    root.Add<RateUsManager>({.urlAndroid = ShellSettings()["storePage"].As<std::string>()});
}

void AddManagers(Catalogue& catalogue)
{
    catalogue.AddTemplate(AlwaysExistingManagerType::Game, &BuildGameManager);
    catalogue.AddTemplate(AlwaysExistingManagerType::Statistics, &BuildStatisticsManager);
    catalogue.AddTemplate(AlwaysExistingManagerType::Scheduler, [](SceneObject& root) { root.Add<Scheduler>(); });

    catalogue.AddTemplate(SimpleManagerType::Sounds, &BuildSoundsManager);
    catalogue.AddTemplate(SimpleManagerType::Taptic, &BuildTapticManager);
    catalogue.AddTemplate(SimpleManagerType::RateUs, &BuildRateUsManager);
    // These three need no settings from here, so the class alone is enough and no builder is
    // written for them.
    catalogue.AddManager<ScenesLoader>(SimpleManagerType::Scenes);
    catalogue.AddManager<SecondaryScenesManager>(SimpleManagerType::SecondaryScenes);
    catalogue.AddManager<TimersUpdateManager>(SimpleManagerType::TimersUpdate);
}

void AddSounds(Catalogue& catalogue)
{
    // Each builder captures its own copy of the record, since the loop's binding ends with the
    // pass. The record is turned into `AudioSettings` only when the builder runs.
    for (const auto& [key, record] : DataNode::Load("sounds/records.json").Fields())
        catalogue.AddSound(key,
                           [record = record] { return std::make_shared<SoundConfig>(AudioSettings::Read(record)); });
}

} // namespace

void AddShellContent(Catalogue& catalogue)
{
    // The scene is registered under its name with `Scenes`, not with the catalogue; whoever opens
    // it must use the same `kFirstScene`.
    Scenes::Register(kFirstScene, &BuildFirstScene);
    catalogue.AddSettings<InitializationQueueConfiguration>(&MakeStartUpConfiguration);
    catalogue.AddSettings<GameConfig>(&LoadGameConfig);
    catalogue.AddTemplate(CommonPrefabType::CustomDevContent, &BuildDeveloperPanel);
    AddManagers(catalogue);
    AddSounds(catalogue);
}

} // namespace content

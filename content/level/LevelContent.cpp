/*
 * Enters everything a level needs into the catalogue: managers, the finish widget, the locations
 * and one record for each level file found. `AddLevelContent` is the way in, and the other
 * functions are builders that it hands over as callbacks or helpers that it calls. The scene
 * builders create child objects first and then pass their addresses to the component that works
 * with them. Levels are found by matching enum values to numbered files.
 */
#include "content/catalogue/Areas.h"
#include "content/catalogue/Catalogue.h"
#include "content/level/CameraRigs.h"
#include "content/level/LevelBuilder.h"
#include "content/level/LevelMaterials.h"
#include "content/level/Locations.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/finish/LevelFinishStar.h"
#include "game/level/finish/LevelFinishWidget.h"
#include "game/level/input/TouchManager.h"
#include "game/shell/catalogue/CommonPrefabType.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "platform/render/Light.h"
#include "platform/storage/Files.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

/// Its file is read only when a developer asks for it.
TemplatePtr TestGround(const std::string& name, const std::string& fileName)
{
    // The lambda keeps its own copy of `fileName`, so the template does not depend on the caller's
    // string. The folder is called "grounds", so `LevelFile::Load` treats these files as common
    // levels, which may not hold a shop.
    return MakeTemplate(name, [fileName](SceneObject& root) {
        BuildLevel(root, std::make_shared<const LevelFile>(LevelFile::Load("levels/grounds/" + fileName)));
    });
}

void BuildLevelManager(SceneObject& root)
{
    SceneObject& lights = root.AddChild("Lights");
    lights.Add<Light>();
    // The initializer is evaluated before `Add` runs, so "LevelAnchor" already exists when the
    // manager receives its transform.
    root.Add<level::LevelManager>({
        .levelAnchor = &root.AddChild("LevelAnchor").GetTransform(),
        .lightRoot = &lights,
        .playGameSounds = {SoundsKeys::Character_voice_start_run_01, SoundsKeys::Character_voice_start_run_02,
                           SoundsKeys::Character_voice_start_run_03, SoundsKeys::Character_voice_start_run_04,
                           SoundsKeys::Character_voice_start_run_05},
        .groundVfxMaterial = GroundVfxMaterial(),
        .smallPiecesLevelPrefab = TestGround("SmallPieces", "small_pieces.json"),
        .mediumPiecesLevelPrefab = TestGround("MediumPieces", "medium_pieces.json"),
        .bigPiecesLevelPrefab = TestGround("BigPieces", "big_pieces.json"),
        .elevenPiecesLevelPrefab = TestGround("Test_11_pieces", "eleven_pieces.json"),
        .threePiecesLevelPrefab = TestGround("Test_3_pieces", "three_pieces.json"),
    });
}

void BuildCameraManager(SceneObject& root)
{
    using level::BackgroundType;
    // Both cameras are created inside the initializer, the main one first, since braces are
    // evaluated from left to right. The mask of 0 selects no layers, which leaves the background
    // camera nothing but its clear colour to show.
    root.Add<level::CameraManager>({
        .mainCamera = &BuildLevelCamera(root.AddChild("MainCamera")),
        .backgroundCamera = &root.AddChild("BackgroundCamera").Add<Camera>({.order = -1, .cullingMask = 0}),
        .cameraClearColors = {{BackgroundType::Type_0, Color::Hex(0x7cc8f4)},
                              {BackgroundType::Type_1, Color::Hex(0xf5b48c)},
                              {BackgroundType::Type_2, Color::Hex(0x5f7fd0)},
                              {BackgroundType::Type_3, Color::Hex(0x00b140)}},
    });
}

/// Three sockets in an arc, each with a star to light in it.
void BuildFinishWidget(SceneObject& root)
{
    // Position and size are in design units, the tilt in degrees.
    struct Socket {
        Vec2 position;
        float size;
        float tilt;
    };
    // From left to right, which is also the order of the stars in the widget. The outer two mirror
    // each other. The middle one reaches 67 units from the centre while its neighbours begin at
    // 112 - 54 = 58, so the boxes overlap by 9 before the tilt.
    constexpr std::array<Socket, 3> kSockets{{{{-112, 0}, 108, 16}, {{0, 30}, 134, 0}, {{112, 0}, 108, -16}}};

    RectTransform::Attach(root, Placement::At(anchor::kBottomLeft, {0, 0}, {0, 0}));
    // The widget is placed in screen pixels; its art is in design units.
    SceneObject& art = RectTransform::AddChild(root, "Art", Placement::Centered({}, {})).GetObject();
    art.Add<DesignScaler>();
    std::vector<Ref<level::LevelFinishStar>> stars;
    for (const auto& [position, size, tilt] : kSockets) {
        SceneObject& socket =
            RectTransform::AddChild(art, "Socket", Placement::Centered(position, Vec2(size))).GetObject();
        // The tilt belongs to the socket, and the star fills the socket as its child, so one
        // change here moves, sizes and turns both.
        socket.GetTransform().SetLocalEulerAngles({0, 0, tilt});
        socket.Add<Picture>({.sprite = Sprite::Load("ui/icons/star_socket.svg")});
        SceneObject& star = RectTransform::AddChild(socket, "Star", Placement::Fill()).GetObject();
        star.Add<Picture>({.sprite = Sprite::Load("ui/icons/star.svg")});
        stars.emplace_back(&star.Add<level::LevelFinishStar>());
    }
    // Comes last because the widget takes the finished list of stars. The show curve rises to 1.45
    // at 0.6 of its span and comes back to exactly 1, so a star overshoots before it settles.
    root.Add<level::LevelFinishWidget>({.stars = stars,
                                        .delayBetweenStars = 0.2f,
                                        .showDuration = 0.35f,
                                        .showCurve = Curve::Smooth({{0, 0}, {0.6f, 1.45f}, {1, 1}}),
                                        .hideDelay = 0.3f,
                                        .hideDuration = 0.25f,
                                        .hideCurve = EaseCurve(Ease::InBack)});
}

/// Enters the files of a folder under their numbers: 012.json is `Level_12`.
template <class LevelType>
void AddLevels(Catalogue& catalogue, const std::string& folder, const std::string& namePrefix)
{
    // An enum value without a file is skipped, so the enum may run ahead of the levels that are
    // drawn.
    for (const LevelType type : EnumValues<LevelType>()) {
        // The number is padded to three digits: 7 gives 007.json and 12 gives 012.json. The check
        // needs the full asset path, while `LoadLevel` gets the relative one.
        const std::string path = fmt::format("levels/{}/{:03}.json", folder, static_cast<int>(type));
        if (std::filesystem::exists(Files::AssetPath(path)))
            catalogue.AddRecord(type, [path, name = namePrefix + EnumName(type)] { return LoadLevel(name, path); });
    }
}

} // namespace

void AddLevelContent(Catalogue& catalogue)
{
    catalogue.AddTemplate(SimpleManagerType::Level, &BuildLevelManager);
    catalogue.AddTemplate(SimpleManagerType::Camera, &BuildCameraManager);
    catalogue.AddManager<level::LevelsOrderManager>(SimpleManagerType::LevelsOrder);
    catalogue.AddTemplate(AlwaysExistingManagerType::TouchManager,
                          [](SceneObject& root) { root.Add<level::TouchManager>(); });
    catalogue.AddTemplate(CommonPrefabType::LevelFinishWidget, &BuildFinishWidget);
    AddLocations(catalogue);
    // The folder name matters twice: it locates the files here, and `LevelFile::Load` derives the
    // level's category from it. The prefix keeps the names of the bonus and shop levels apart from
    // the common ones.
    AddLevels<level::CommonLevelType>(catalogue, "common", "");
    AddLevels<level::BonusLevelType>(catalogue, "bonus", "Bonus");
    AddLevels<level::ShopLevelType>(catalogue, "shop", "Shop");
}

} // namespace content

/*
 * Films characters in motion and lays the takes out in two sheets. Each sheet function lists its
 * takes, with AddStyles turning one shared take into numbered variants. FilmAll installs the
 * content once, and then Film gives each take a studio of its own: it builds the actor, sets the
 * animator's parameters, steps the engine and photographs four moments. The studio is destroyed
 * before the next take begins.
 */
#include "content/Install.h"
#include "content/characters/CharacterBody.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "tools/contactsheet/Grid.h"

using namespace content;

namespace tools {
namespace {

constexpr int kFrames = 4;

/// One move, reached through the animator as the game reaches it.
struct Take {
    std::string caption;
    /// A trigger is a parameter set to 1; a name that ends in "Layer" is a layer's weight.
    std::vector<std::pair<std::string, float>> parameters;
    // This wait also comes before the first picture, so nothing is shown of the instant at which
    // the parameters are set.
    float secondsBetweenFrames = 0.12f;
    CharacterBody (*build)(SceneObject&) = BuildPrisonerBody;
    /// 90 walks to the right, and 180 faces the camera.
    float heading = 90;
    // False leaves the actor as it was built, for takes that show it before it rises or while it
    // does.
    bool standsUp = true;
};

void Run(float seconds)
{
    // Time passes in whole frames: 0.11 s is 6.6 frames and runs as 7.
    for (int frame = RoundToInt(seconds * 60); frame > 0; --frame)
        Engine::RunFrame(1 / 60.0f);
}

Cell Film(const Take& take)
{
    SceneObject& studio = SceneObject::Create("Studio");
    Transform& eye = studio.AddChild("Camera", {0, 4, -14}).GetTransform();
    eye.LookAt({0, 1.6f, 0});
    const Camera& camera = eye.GetObject().Add<Camera>({.backgroundColor = Color::Hex(0x9a7658), .fieldOfView = 15});
    SceneObject& actor = studio.AddChild("Actor");
    actor.GetTransform().SetEulerAngles({0, take.heading, 0});
    const CharacterBody body = take.build(actor);
    // Not every body has to carry a skin changer; one without it keeps the look it was built with.
    if (body.skinChanger) {
        body.skinChanger->Initialize();
        body.skinChanger->ApplySkin(rewards::CharacterSkinType::MaskedPrisoner);
    }
    if (take.standsUp)
        body.animator.SetTrigger("StandUp");
    // These 36 frames separate StandUp from the take's own parameters, which would otherwise reach
    // the animator in the same frame.
    Run(0.6f);
    // No frame runs inside this loop, so a trigger such as Fight and the FightType that follows it
    // are both in place when the animator next updates.
    for (const auto& [name, value] : take.parameters) {
        if (name.ends_with("Layer"))
            body.animator.SetLayerWeight(body.animator.LayerIndex(name), value);
        else
            body.animator.SetFloat(name, value);
    }

    std::vector<Image> frames;
    for (int i = 0; i < kFrames; ++i) {
        Run(take.secondsBetweenFrames);
        frames.push_back(camera.Render(110, 132));
    }
    // The camera and the body belong to the studio, so this has to wait until the last picture is
    // rendered.
    studio.DestroyImmediate();
    return {take.caption, Strip(frames)};
}

/// One take for each style, numbered from 1.
void AddStyles(std::vector<Take>& takes, const std::string& parameter, int count, const Take& shared)
{
    for (int style = 1; style <= count; ++style) {
        Take& take = takes.emplace_back(shared);
        take.caption = fmt::format("{} {}", shared.caption, style);
        // The style joins the shared parameters: "Run 3" sets Speed to 1 and then RunType to 3.
        take.parameters.emplace_back(parameter, style);
    }
}

Image FilmAll(const std::vector<Take>& takes)
{
    Install();
    std::vector<Cell> cells;
    for (const Take& take : takes)
        cells.push_back(Film(take));
    return Grid(cells, 4);
}

} // namespace

Image MovesSheet()
{
    std::vector<Take> takes;
    AddStyles(takes, "RunType", 8, {"Run", {{"Speed", 1}}});
    AddStyles(takes, "IdleType", 5, {"Idle", {}, 0.4f});
    AddStyles(takes, "FallType", 4, {"Fall", {{"IsFalling", 1}}});
    AddStyles(takes, "HappinessType", 2, {"Happy", {{"HappinessLayer", 1}}});
    takes.insert(
        takes.end(),
        {
            {.caption = "Doze", .secondsBetweenFrames = 0.6f, .standsUp = false},
            {.caption = "Stand up", .parameters = {{"StandUp", 1}}, .secondsBetweenFrames = 0.09f, .standsUp = false},
            {"Tread water", {{"IsSwimming", 1}}, 0.25f},
            {"Swim", {{"IsSwimming", 1}, {"Speed", 1}}, 0.2f},
            {.caption = "Climb", .parameters = {{"Climb", 1}}, .heading = 0},
            {"Carry", {{"CarryingLayer", 1}, {"Speed", 1}}},
            {"Brush off", {{"BrushOffLayer", 1}}},
            {"New item", {{"NewContent", 1}}, 0.2f},
            {"Into the car", {{"FinalJump", 1}}},
        });
    return FilmAll(takes);
}

Image FightsAndDancesSheet()
{
    std::vector<Take> takes{{"Taunt", {{"IsFightReactionEnabled", 1}}, 0.15f}};
    AddStyles(takes, "FightType", 5, {"Punch", {{"Fight", 1}}, 0.11f});
    takes.push_back({"On guard", {}, 0.5f, BuildPolicemanBody, -90});
    AddStyles(takes, "FightType", 4, {"Baton", {{"Fight", 1}}, 0.15f, BuildPolicemanBody, -90});
    AddStyles(takes, "DanceType", 6, {"Dance", {}, 0.35f, BuildDancerBody, 180});
    takes.push_back({"Builder's dance 5", {{"DanceType", 5}, {"Dance", 1}}, 0.38f, BuildWorkerBody, 180});
    return FilmAll(takes);
}

} // namespace tools

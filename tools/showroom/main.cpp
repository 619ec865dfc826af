// One small scene that uses every part of the engine that draws, for trying a machine or a change by eye:
// a lit animated model, particles, text and a button.
//
//     showroom              in a window; every click of the button prints "clicks: N"
//     showroom FILE.png     without a display

#include "content/characters/CharacterBody.h"
#include "content/ui/kit/Buttons.h"
#include "platform/engine/Engine.h"
#include "platform/model/Model.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "platform/window/Window.h"

using namespace content;

namespace {

// A loop without pause: 45 pieces a second that live 1.8 seconds each make about 81 in the air
// once it has run that long.
ParticleSystem& AddConfetti(SceneObject& root)
{
    return root.AddChild("Confetti", {0, 0.3f, 1.2f})
        .Add<ParticleSystem>({.emission = {.perSecond = 45, .duration = 1, .loops = true},
                              .life = 1.8f,
                              .source = {.heading = {-25, 25}},
                              .motion = {.speed = {5, 8}, .gravity = 7, .spin = {-200, 200}},
                              .look = {.size = 0.16f, .colors = {kit::kGold, kit::kCoral, kit::kLime}, .flips = 2},
                              .playsOnEnable = true});
}

// Both modes show this same scene: the window gets the function as a callback, and the picture
// calls it directly.
void BuildShowroom()
{
    SceneObject& root = SceneObject::Create("Showroom");
    SceneObject& camera = root.AddChild("Camera", {0, 3.5f, -13});
    // Looks down by about 10 degrees, from a height of 3.5 to one of 1.2 over a distance of 13.
    camera.GetTransform().LookAt({0, 1.2f, 0});
    camera.Add<Camera>({.fieldOfView = 38});

    Model stage;
    stage.Cylinder(1.9f, 0.4f, 0.1f).At(0, -0.2f).Paint(0x9655f5).Glossy();
    stage.AddTo(root.AddChild("Stage"));
    SceneObject& dancer = root.AddChild("Dancer");
    dancer.GetTransform().SetLocalEulerAngles({0, 180, 0});
    BuildDancerBody(dancer).animator.SetFloat("DanceType", 1);
    AddConfetti(root);

    SceneObject& canvas = root.AddChild("Canvas");
    Canvas::Attach(canvas, {});
    kit::AddRibbon(canvas, "SHOWROOM", kit::Tint::Blue, Placement::At(anchor::kTop, {0, -200}, {860, 200}));
    Label& count = kit::AddTitle(canvas, "Not clicked yet", 72, Placement::At(anchor::kBottom, {0, 440}, {900, 90}));
    const Placement buttonPlace = Placement::At(anchor::kBottom, {0, 240}, kit::kMainButtonSize);
    // The handler's captures are const, so a plain captured int could not be counted up; the one
    // behind the pointer can, and copies of the handler share it. The count goes up before it is
    // shown, so the first click prints 1.
    kit::AddButton(canvas, "button", buttonPlace, {.tint = kit::Tint::Green, .text = "CLICK ME"})
        .button.OnClick.Subscribe(&count, [&count, clicks = std::make_shared<int>()] {
            count.SetText(fmt::format("Clicks: <color=#ffd83b>{}</color>", ++*clicks));
            fmt::print("clicks: {}\n", *clicks);
            // Output to a pipe is buffered in blocks, so without this a reader would see the
            // clicks late.
            std::fflush(stdout);
        });
}

int SavePicture(const char* file)
{
    int status = 0;
    try {
        BuildShowroom();
        // Fixed steps make the moment of the picture independent of the machine's speed: 80 frames
        // are 1.33 seconds, by which time about 60 pieces of confetti are out.
        for (int frame = 0; frame < 80; ++frame)
            Engine::RunFrame(1.0f / 60);
        Graphics::TakeScreenshot().image.Save(file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    // The catch above does not return, so the engine is shut down after a failure too.
    Engine::Shutdown();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Any first argument is taken as the picture's file name, and further ones are ignored.
    return argc > 1 ? SavePicture(argv[1]) : Window::Run({.title = "Showroom"}, BuildShowroom);
}

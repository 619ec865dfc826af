/*
 * Plays the catalogue's effects in a session waiting at the start screen and checks that they can
 * be seen, that they end, and how they are layered. The first test takes each effect through its
 * whole life: play, move, stop, wait until it has died out, destroy. The second compares interface
 * effects with the canvases of a screen and of a popup opened above it.
 */
#include "content/Vocabulary.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiPopupManager.h"
#include "game/ui/screens/StartScreen.h"
#include "game/ui/widgets/Effects.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "tools/playtest/Session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace content {
namespace {

class EffectTest : public ::testing::Test {
protected:
    EffectTest()
    {
        session.Do("set consent none");
        // An idle player is shown an interstitial, which would stop game time.
        session.Do("set ads no-fill");
        session.RunUntil([] { return SceneObject::FindFirst<ui::StartScreen>() != nullptr; }, 10, "the start screen");
    }

    tools::Session session{{.width = 540, .height = 1260}};
};

TEST_F(EffectTest, EveryEffectShowsSomethingAndEndsWhenStopped)
{
    for (const std::string& key : ContentStorage::Instance().EffectKeys()) {
        // This effect remains after it has stopped, so the test can still ask whether it is alive
        // and has to destroy it itself.
        ui::VfxHandler& effect = *ui::PlayKeptEffect(key, nullptr);
        const auto systems = effect.GetObject().GetAllInChildren<ParticleSystem>();
        std::set<const ParticleSystem*> seen;
        for (int frame = 0; frame < 20; ++frame) {
            // Moves the effect from 0 to 1.9 along kRight over the 20 frames, so that it is seen
            // in motion and not only at rest.
            effect.GetTransform().SetPosition(kRight * (0.1f * static_cast<float>(frame)));
            session.RunFrame();
            // The particle count serves as the condition, with zero meaning no. The set gathers
            // systems over all frames, so they need not have particles at the same moment, but
            // each must have some at least once.
            std::ranges::copy_if(systems, std::inserter(seen, seen.end()), &ParticleSystem::ParticleCount);
        }
        EXPECT_EQ(seen.size(), systems.size()) << key;
        effect.Stop();
        // Stopping does not end an effect at once: particles already out may live on, for up to
        // five seconds here. The key names the effect if the wait fails.
        session.RunUntil([&] { return !effect.IsAlive(); }, 5, key);
        effect.Destroy();
    }
    EXPECT_EQ(session.Errors(), std::vector<std::string>());
}

TEST_F(EffectTest, InterfaceEffectsTakeTheScreensScaleAndSortBetweenItAndAPopup)
{
    const Canvas& screen = *SceneObject::FindFirst<ui::StartScreen>()->GetObject().Get<Canvas>();
    // One effect is attached to the screen's transform and the other only placed at its position;
    // both must end up with the screen's scale and order.
    const ui::VfxHandler* anchored = ui::PlayEffectOn("VFX_GUI_Gold_Collect", screen.GetTransform());
    const ui::VfxHandler* free = ui::PlayEffectAt("VFX_GUI_Open_Chest", screen.GetTransform().Position());
    ui::Ui().PopupManager().Show(ui::UiPopupType::Settings);
    session.RunFrame();
    const Canvas& popup = *ui::Ui().PopupManager().ActiveItem()->GetObject().Get<Canvas>();
    for (const ui::VfxHandler* effect : {anchored, free}) {
        EXPECT_NEAR(effect->GetTransform().LossyScale().y / screen.GetTransform().LossyScale().y, 1, 0.01);
        // Both comparisons are strict: an effect sharing the order of the screen or of the popup
        // would fail.
        EXPECT_GT(effect->RootSystem()->SortingOrder(), screen.SortingOrder());
        EXPECT_LT(effect->RootSystem()->SortingOrder(), popup.SortingOrder());
    }
}

} // namespace
} // namespace content

/*
 * Decides each frame whether the finish button is hidden, shown or bouncing, from the level's
 * progress and the main character. It keeps no state of its own, and relies on the button to
 * ignore repeated calls.
 */
#include "game/level/finish/CompleteButtonController.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/skins/EmojiController.h"
#include "game/level/finish/CompleteButton.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"

namespace game::level {

void CompleteButtonController::OnCreate()
{
    setup_.completeButton->Hide();
    mainCamera_ = Game().Camera()->MainCamera();
}

void CompleteButtonController::OnUpdate()
{
    const LevelBase* level = Game().Level()->CurrentLevel();
    if (!level)
        return;

    CompleteButton& button = *setup_.completeButton;
    const BaseCharactersGroup* group = level->CharactersGroup();
    const BaseCharacter* main = group ? group->MainCharacter() : nullptr;
    // Hiding wins over everything below: nobody has finished, the level is over, or the main
    // character is out of view.
    if (level->FinishedCharactersCount() == 0 || level->IsCompleted() || (main && !IsOnScreen(*main))) {
        button.Hide();
        return;
    }
    // With no main character there is nobody to wait for, so the button shows without a delay.
    if (!main) {
        button.Show();
        return;
    }

    // A main character implies a group, so the group needs no test here.
    const double settleTime = (Time::Now() - group->GetEmojiController()->LastStayingStateChangeTime()).TotalSeconds();
    const bool isStanding = !main->IsRunning();
    // Running again does not hide a button that is already shown; it only withdraws the bouncing
    // request below.
    if (isStanding && settleTime > setup_.startShowingDelay)
        button.Show();
    // The delays add up: with the defaults the button shows after 1.5 seconds of standing and
    // bounces after 4.5.
    button.SetBouncingRequest(isStanding && settleTime > setup_.startShowingDelay + setup_.startBouncingDelay);
}

bool CompleteButtonController::IsOnScreen(const BaseCharacter& character) const
{
    // Tests the character's position as a single point, so a body partly in view can still count
    // as off screen.
    const Vec3 point = mainCamera_->WorldToScreenPoint(character.Position());
    return point.x > 0 && point.x < Screen::Width() && point.y > 0 && point.y < Screen::Height();
}

} // namespace game::level

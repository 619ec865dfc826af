/*
 * Changes a character's movement force on entry and restores it on exit, and halts tagged bodies
 * at both moments. Toxin also kills the character as it enters.
 */
#include "game/level/objects/hazards/LiquidTyper.h"

#include "game/level/characters/DirectableCharacter.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/ui/widgets/Effects.h"
#include "platform/physics2d/Body2D.h"

namespace game::level {
namespace {

DirectableCharacter* CharacterOf(const Collider2D& collider)
{
    const bool isCharacter = SceneObjectTyper::Is(collider, SceneObjectType::Character);
    // The character component may sit on a child of the collider's object, so the search goes down
    // the hierarchy.
    return isCharacter ? collider.GetObject().GetInChildren<DirectableCharacter>() : nullptr;
}

void StopIfTagged(const Collider2D& collider)
{
    // Untagged things keep their speed, as do tagged ones without a body.
    if (Body2D* body = SceneObjectTyper::Of(collider) ? collider.AttachedBody() : nullptr)
        body->SetVelocity(Vec2(0));
}

} // namespace

void LiquidTyper::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    if (DirectableCharacter* character = CharacterOf(collider)) {
        const bool isToxin = setup_.type == LiquidType::Toxin;
        // The factor replaces normal force: 0.5 leaves half of it, and leaving the liquid sets it
        // back to 1.
        character->SetForceAffect(setup_.speedDecrease);
        if (isToxin)
            character->Kill(0, true);
        if (CustomDevContent::IsParticlesEnabled())
            ui::PlayEffectAt(isToxin ? "VFX_Water_acid_bulk" : "VFX_Water_bulk", GetTransform().Position());
    }
    StopIfTagged(collider);
}

void LiquidTyper::ProcessTriggerExit2D(CollisionReporter&, Collider2D& collider)
{
    if (DirectableCharacter* character = CharacterOf(collider))
        character->SetForceAffect(1);
    StopIfTagged(collider);
}

} // namespace game::level

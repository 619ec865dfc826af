/*
 * Switches a model between its animator and physics. The two settings are always opposite, so the
 * animator and the bodies do not both drive the pose. OnCreate gathers the bodies that
 * EnableRagdoll later switches.
 */
#include "game/level/characters/fights/CharacterRagdollBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void CharacterRagdollBehaviour::OnCreate()
{
    for (Body3D* body : GetObject().GetAllInChildren<Body3D>()) {
        body->SetDepthFrozen(true);
        body->SetKinematic(true);
        bodies_.push_back(body);
    }
}

void CharacterRagdollBehaviour::EnableRagdoll(bool isEnable)
{
    setup_.animator->SetEnabled(!isEnable);
    for (Body3D* body : bodies_)
        if (body)
            body->SetKinematic(!isEnable);
}

} // namespace game::level

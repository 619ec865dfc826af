#include "game/level/characters/fights/Policeman.h"

#include "content/characters/CharacterBody.h"
#include "content/characters/Characters.h"
#include "game/level/characters/DirectionType.h"
#include "game/level/characters/checkers/OpponentChecker.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/fights/PolicemanAnimationController.h"
#include "game/level/characters/fights/RagdollBehaviour.h"
#include "game/ui/widgets/hud/GuiHealthController.h"
#include "platform/physics2d/Collider2D.h"

namespace content {
namespace {

using namespace level;

struct Rank {
    int health;
    int damage;
    float size;
};

// A prisoner lands 20 at 0.25 s and every 0.55 s after; a policeman strikes at 0.45 s and every 0.8 s. So an officer
// falls, leaving a wound of 20, and a sergeant beats one prisoner and falls to the next.
constexpr Rank kOfficer{.health = 60, .damage = 10, .size = 1};
constexpr Rank kSergeant{.health = 80, .damage = kPrisonerHealth / 2, .size = 1.22f};

/// He notices a prisoner from this far in front to this far behind, up to the height of his cap.
constexpr float kSightAhead = kFightDistance + 0.7f;
constexpr float kSightBehind = 0.4f;
constexpr float kHeight = 2.6f;

} // namespace

Policeman& BuildPoliceman(SceneObject& parent, DirectionType facing, bool isSergeant)
{
    const Rank rank = isSergeant ? kSergeant : kOfficer;
    const float ahead = ToVector(facing).x;
    SceneObject& root = parent.AddChild("Policeman");

    SceneObject& figure = root.AddChild("Figure");
    figure.GetTransform().SetLocalRotation(LookRotation({ahead, 0, 0}));
    figure.GetTransform().SetLocalScale(Vec3(rank.size));
    SceneObject& fighter = figure.AddChild("Fighter");
    const CharacterBody model = BuildPolicemanBody(fighter);
    auto& fighting =
        fighter.Add<FightingBehaviour>({.totalHealthPoints = rank.health,
                                        .damage = rank.damage,
                                        .damageEffectRoot = &fighter.AddChild("Hit", {0, 1.6f, 0.3f}).GetTransform(),
                                        .punchSounds = PunchSounds()});
    fighter.Add<ui::GuiHealthController>({.fightingBehaviour = &fighting, .healthBarType = HealthBarType::Enemy});

    // What he sees is what he fences off while he fights.
    const Vec2 size(kSightAhead + kSightBehind, kHeight);
    const Vec2 center(ahead * (kSightAhead - kSightBehind) / 2, kHeight / 2);
    SceneObject& blocker = root.AddChild("FightBlocker");
    blocker.SetLayer(Layers::kObstacle);

    return root.Add<Policeman>({
        .animationController = &root.Add<PolicemanAnimationController>({.animator = &model.animator}),
        .fightBlockerCollider = &blocker.Add<BoxCollider2D>({.size = size, .offset = center}),
        .fightingBehaviour = &fighting,
        .fightPoint = &root.AddChild("FightPoint", {ahead * kFightDistance, 0, 0}).GetTransform(),
        .opponentChecker =
            &root.Add<OpponentChecker>({.offset = center, .size = size, .mask = Layers::Mask(Layers::kCharacter)}),
        .fightFinalDelay = 0.6f,
        .ragdollBehaviour = &root.Add<RagdollBehaviour>({.ragdoll = &model.root.Add<Ragdoll>(DescribeRagdoll(model))}),
    });
}

} // namespace content

#include "content/characters/CharacterBody.h"
#include "content/characters/Characters.h"
#include "content/level/CameraRigs.h"
#include "content/level/WorldScale.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/DirectableCharacter.h"
#include "game/level/characters/checkers/JoinGroupChecker.h"
#include "game/level/characters/checkers/RaycastChecker.h"
#include "game/level/characters/checkers/SphereChecker.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/fights/RagdollBehaviour.h"
#include "game/level/characters/movement/BounceBehaviour.h"
#include "game/level/characters/movement/CarryingBehaviour.h"
#include "game/level/characters/movement/ClimbLadderBehaviour.h"
#include "game/level/characters/skins/CharacterEmojiController.h"
#include "game/level/characters/skins/EmojiController.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/car/CharacterFinalBehaviour.h"
#include "game/ui/widgets/hud/GuiAnnouncer.h"
#include "game/ui/widgets/hud/GuiHealthController.h"
#include "platform/tween/Ease.h"

namespace content {
namespace {

using namespace level;

// The feel. At its full factor the walking push of 130 is 204, which gives this mass 41 units/s² against its gravity of
// 29.4: it could get up a slope of 54 degrees, and so rides up a lip over the 50 degree faces of its keel (below) from
// a stand with 3.5 units/s² to spare. At a factor of 1.4 it had 0.7 to spare, and crept up a lip of 0.77 out of a dab
// at a tenth of a unit a second (`dab`). The knee probe keeps it off slopes steeper than 38 degrees.
// The drags make 6.5 units/s on the level and 14.7 in a fall. Walking has no friction, so nothing in the ground can
// snag.
constexpr float kMass = world::kPrisonerMass;
constexpr Vec2 kDrag{6.272f, world::kPrisonerFallDrag};
/// With the ground's 0.4 it holds a standing prisoner on a slope of up to 25 degrees, and lets one slide back briskly
/// from anything it cannot climb.
constexpr float kStandingFriction = 0.55f;

constexpr float kChestHeight = world::kPrisonerHeight / 2;
/// The body is a little lower than the model, so that a head may brush a roof, and below the knees it narrows to a
/// keel whose 50 degree faces lift the feet over lips of up to 0.75.
constexpr float kKeelHalfWidth = 0.75f;
constexpr float kKeelHeight = 0.78f;
constexpr float kSoleHalfWidth = 0.1f;
/// Above the hips it narrows again, to a head 0.5 wide, so that across a wall that leans over it by 20 degrees it is
/// no wider than across its knees, and by 40 degrees 1.6 (with upright sides up to 1.7 it was 1.72 and 1.74). One whose
/// keel comes down on a stone corner beside a shaft whose far wall leans over him so slides past the corner wherever
/// his knees fit between them. With square shoulders he hung there for good, on a keel face and his shoulder: to slide
/// down a keel face he has to move aside faster than such a wall lets him (`off_an_undercut_stone_corner`).
/// The ground pushes a body that is put inside it, as out of a pipe, out from the middle of the body's middle band
/// (the bands lie between the heights of its corners), and the corner at 1.5 keeps that at the chest.
/// Since the body reaches less far up to the side, a sitter wakes for a member within 2.1 of his chest: on a step 1
/// higher than the member's floor, from about 2.65
/// (`ASitterWakesForAMemberWhoStopsBesideHimButNotFromAcrossTheRoom`).
constexpr float kHipHeight = 1;
constexpr std::array<Vec2, 3> kUpperBody{{{0.55f, 1.5f}, {0.4f, 1.9f}, {0.25f, 2}}};

/// From the sole round to the head and back.
std::vector<Vec2> BodyOutline()
{
    std::vector<Vec2> right{{kSoleHalfWidth, 0}, {kKeelHalfWidth, kKeelHeight}, {kKeelHalfWidth, kHipHeight}};
    right.insert(right.end(), kUpperBody.begin(), kUpperBody.end());
    std::vector<Vec2> outline = right;
    for (auto corner = right.rbegin(); corner != right.rend(); ++corner)
        outline.push_back({-corner->x, corner->y});
    return outline;
}

constexpr LayerMask kWalls = Layers::Mask(Layers::kGround, Layers::kObstacle);
constexpr LayerMask kFooting = kWalls | Layers::Mask(Layers::kDefault, Layers::kItem);
constexpr LayerMask kPrisoners = Layers::Mask(Layers::kCharacter);

/// "name_01" to "name_NN".
std::vector<std::string> NumberedSounds(std::string_view name, int count)
{
    std::vector<std::string> keys;
    for (int number = 1; number <= count; ++number)
        keys.push_back(fmt::format("{}_{:02}", name, number));
    return keys;
}

Transform* Anchor(SceneObject& parent, std::string name, Vec3 position)
{
    return &parent.AddChild(std::move(name), position).GetTransform();
}

struct Circle {
    Vec3 center;
    float radius;
};

/// Circles that answer together whether anything on `mask` overlaps one of them.
SphereCheckersController& Probe(SceneObject& parent, std::string name, std::initializer_list<Circle> circles,
                                LayerMask mask)
{
    SceneObject& object = parent.AddChild(std::move(name));
    for (const Circle& circle : circles)
        object.AddChild("Circle", circle.center).Add<SphereChecker>({.radius = circle.radius});
    auto& controller = object.Add<SphereCheckersController>({.sharedLayerMask = mask});
    controller.FillCheckers();
    return controller;
}

/// Under the sole, and along each face of the keel: one that has come down between two corners narrower than its
/// knees rests on its faces, and stands there rather than hanging in a fall. The circles stop short of the upright
/// sides above the knees, so that a wall it slides down is no footing.
/// One more circle lies at the corner of the knee behind it, and reaches as far as the body's skin: where a gap is
/// just the knees' width, the knees hang on its sides by that skin alone. It is the knee behind only: a wall that it
/// meets ahead and slides down touches the knee in front just as closely, and is no footing.
SphereCheckersController& GroundProbe(SceneObject& root, SceneObject& facing)
{
    constexpr Circle kLowerFace{{0.21f, 0.4f, 0}, 0.25f};
    constexpr Circle kUpperFace{{0.44f, 0.68f, 0}, 0.25f};
    constexpr Circle kUnderKnee{{0.66f, 0.75f, 0}, 0.08f};
    const auto mirrored = [](Circle circle) {
        circle.center.x = -circle.center.x;
        return circle;
    };
    SceneObject& object = root.AddChild("GroundProbe");
    std::vector<Ref<SphereChecker>> circles;
    for (const Circle& circle : {Circle{{0, 0.1f, 0}, 0.45f}, kLowerFace, kUpperFace, kUnderKnee, mirrored(kLowerFace),
                                 mirrored(kUpperFace), mirrored(kUnderKnee)})
        circles.push_back(&object.AddChild("Circle", circle.center).Add<SphereChecker>({.radius = circle.radius}));
    // The facing object looks along its z axis.
    circles.push_back(&facing.AddChild("KneeBehind", {0, 0.7f, -0.7f}).Add<SphereChecker>({.radius = 0.1f}));
    return object.Add<SphereCheckersController>({.sharedLayerMask = kFooting, .sphereCheckers = std::move(circles)});
}

/// The rays start just outside the body, so that of two prisoners who overlap only the hindmost waits.
RaycastCheckersController& QueueRays(SceneObject& facing)
{
    SceneObject& object = facing.AddChild("QueueRays");
    for (const float height : {0.6f, 1.6f})
        object.AddChild("Ray", {0, height, kKeelHalfWidth + 0.02f}).Add<RaycastChecker>();
    auto& controller = object.Add<RaycastCheckersController>({.sharedDistance = 0.25f, .sharedLayerMask = kPrisoners});
    controller.FillCheckers();
    return controller;
}

DirectableCharacter::Walking Walking(SceneObject& facing)
{
    // The probe is ahead of the knees: it meets a slope of 39 degrees, and a step that the keel cannot take.
    return {.charactersCheckersController = &QueueRays(facing),
            .obstaclesCheckersController = &Probe(facing, "ObstacleProbe", {{{0, 0.98f, 1.05f}, 0.2f}}, kWalls),
            .staticPhysicsMaterial = {.friction = kStandingFriction},
            .dynamicPhysicsMaterial = {.friction = 0},
            .forceApplyingCurve = EaseCurve(Ease::OutQuad),
            // The push eases over its whole range in 0.43 s.
            .forceApplyingDuration = 0.9566f,
            .forceFactorRange = {0.896f, 1.568f},
            .climbingPatience = 1,
            .settlingDuration = 0.2f};
}

BounceBehaviour::Setup LandingBounce()
{
    return {.targetScaleY = 0.74f,
            .targetScaleZ = 1.2f,
            .stopDuration = 0.36f,
            .scaleYInCurve = EaseCurve(Ease::OutQuad),
            .scaleYOutCurve = EaseCurve(Ease::OutBack),
            .scaleZInCurve = EaseCurve(Ease::OutExpo),
            .scaleZOutCurve = EaseCurve(Ease::OutQuad)};
}

CharacterSounds::Setup Voice()
{
    return {.runningSounds = NumberedSounds("Character_voice_start_run", 5),
            .deathSounds = NumberedSounds("Character_voice_death", 5),
            .fallingSounds = NumberedSounds("Character_voice_on_fan", 3),
            .idleSounds = NumberedSounds("Character_voice_idle", 9),
            .bombReactionSounds = NumberedSounds("Character_voice_bomb", 5),
            .timeToPlayFallingSound = 0.7f,
            .delayToPlayBombSound = 0.5f,
            .rangeForIdleSound = {5, 10}};
}

CharacterEffects::Setup EffectAnchors(SceneObject& root)
{
    return {.sleepEffectAnchor = Anchor(root, "Sleep", {0.3f, 1.7f, -0.5f}),
            .runEffectRoot = Anchor(root, "Dust", {0, 0.1f, 0}),
            .trailEffectRoot = Anchor(root, "Trail", {0, kChestHeight, 0.3f}),
            .standUpEffectAnchor = Anchor(root, "StandUp", {0, kChestHeight, -0.6f})};
}

CharacterFightBehaviour& AddFighting(SceneObject& fighter, const CharacterBody& body)
{
    auto& fighting = fighter.Add<FightingBehaviour>({.totalHealthPoints = kPrisonerHealth,
                                                     .damage = 20,
                                                     .damageEffectRoot = Anchor(fighter, "Hit", {0, 1.7f, 0.3f}),
                                                     .punchSounds = PunchSounds()});
    fighter.Add<ui::GuiHealthController>({.fightingBehaviour = &fighting, .healthBarType = HealthBarType::Player});
    auto& ragdoll = fighter.Add<RagdollBehaviour>({.ragdoll = &body.root.Add<Ragdoll>(DescribeRagdoll(body))});
    return fighter.Add<CharacterFightBehaviour>({.fightingBehaviour = &fighting, .ragdollBehaviour = &ragdoll});
}

} // namespace

std::vector<std::string> PunchSounds()
{
    return NumberedSounds("Character_punch", 6);
}

void BuildPrisoner(SceneObject& root)
{
    root.SetLayer(Layers::kCharacter);
    auto& body =
        root.Add<Body2D>({.type = BodyType2D::Kinematic, .mass = kMass, .linearDamping = kDrag, .fixedRotation = true});
    auto& collider = root.Add<PolygonCollider2D>({.paths = {BodyOutline()}, .isTrigger = true});

    // Each level of the tree has one thing to do to the model: turn it, bounce it when hit, squash it on landing.
    SceneObject& facing = root.AddChild("Character");
    SceneObject& fighter = facing.AddChild("Fighter");
    SceneObject& squash = fighter.AddChild("Squash");
    const CharacterBody model = BuildPrisonerBody(squash);
    auto& animation = facing.Add<CharacterAnimationController>(
        {.animator = &model.animator, .carryingObjectRoot = &model.carryAnchor});
    const PrisonerRig rig = BuildPrisonerRig(root, root.GetTransform());

    DirectableCharacter::Setup parts{
        .body = &body,
        .mainCollider = &collider,
        .groundCheckersController = &GroundProbe(root, facing),
        .joinGroupChecker = &root.AddChild("JoinChecker", {0, 0.9f, 0})
                                 .Add<JoinGroupChecker>({.radius = 2.1f, .layerMask = kPrisoners}),
        .characterAnimationController = &animation,
        .runAnimationSpeedCurve = Curve::Linear({{0.03f, 0}, {0.25f, 0.7f}, {0.6f, 1}}),
        .swimAnimationSpeedCurve = Curve::Linear({{0.02f, 0}, {0.25f, 1}}),
        .climbLadderBehaviour = &facing.Add<ClimbLadderBehaviour>({.body = &body}),
        .carryingBehaviour =
            &facing.Add<CarryingBehaviour>({.animationController = &animation, .mainCollider = &collider}),
        .bounceBehaviour = &squash.Add<BounceBehaviour>(LandingBounce()),
        .characterFinalBehaviour =
            &facing.Add<CharacterFinalBehaviour>({.characterAnimationController = &animation, .body = &body}),
        .fightBehaviour = &AddFighting(fighter, model),
        .skinChanger = model.skinChanger,
        .emojiController =
            &facing.Add<CharacterEmojiController>({.headRoot = &model.head, .headOffset = {0, 0.75f, 0}}),
        .announcerSpawner =
            &facing.Add<ui::AnnouncerSpawner>({.announcerSpawnPoint = Anchor(root, "Announcer", {0, 3, 0})}),
        .effects = EffectAnchors(root),
        .sounds = Voice(),
        .virtualCamera = &rig.camera,
        .cameraShaker = &rig.shaker,
        .initialCloseUpController = &rig.initialCloseUp,
        .fightCloseUpController = &rig.fightCloseUp};
    auto& character = facing.Add<DirectableCharacter>(std::move(parts), Walking(facing));

    root.Add<CharacterWrapper>({.character = &character});
    root.Add<CollisionReporter>({.target = &character});
    root.Add<SceneObjectTyper>({.objectType = SceneObjectType::Character, .target = &character});
}

BaseCharactersGroup& BuildCharactersGroup(SceneObject& parent)
{
    SceneObject& object = parent.AddChild("Group");
    return object.Add<DirectableCharactersGroup>({.emojiController = &object.Add<EmojiController>()});
}

} // namespace content

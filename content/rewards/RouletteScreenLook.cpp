/*
 * Builds the lucky wheel screen from the roulette settings and hands its parts to a RouletteScreen
 * component. The pack size and segment angle lay out the backs, spokes and prizes, and the angle
 * also drives the pointer. What turns, what shakes and what stays still are separate nodes nested
 * in one another. The screen component is added after the wheel it refers to has been built, and
 * the frame is finished last.
 */
#include "content/rewards/RewardKit.h"
#include "content/rewards/RewardTemplates.h"
#include "game/rewards/roulette/RouletteScreen.h"
#include "game/rewards/roulette/SpinRouletteSettings.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/animation/ClipPlayer.h"

namespace content {
namespace {

using namespace kit;
using namespace rewards;
using RewardVisual = SpineRouletteElement::RewardVisual;

// Distances from the wheel's centre. The stage is twice the rim radius on a side, 960, and the
// wheel is twice the face radius, 860, which leaves a band of 50 for the rim.
constexpr float kRimRadius = 480;
constexpr float kFaceRadius = 430;
constexpr float kPrizeRadius = 295;

/// Lets the pegs between the segments knock the pointer aside as they pass it.
class PointerFlap final : public Component {
public:
    struct Setup {
        Ref<Transform> wheel;
        float segmentAngle = 0;
    };

    explicit PointerFlap(Setup setup) : setup_(std::move(setup)) {}

private:
    // The tilt is worked out from the wheel's current angle with nothing kept between frames, so
    // the pointer follows whatever turns the wheel.
    void OnLateUpdate() override
    {
        constexpr float kSwing = -30;
        constexpr float kContactAngle = 14;
        // fmod keeps the sign of its first argument, so 360 is added to keep small negative angles
        // from giving a negative result. With segments of 45 degrees and the wheel at 100, 460
        // leaves 10 past the peg, and the pointer leans by -30 * (1 - 10 / 14), about -8.6
        // degrees. From 14 degrees past a peg it stands upright.
        const float pastPeg = std::fmod(setup_.wheel->LocalEulerAngles().z + 360, setup_.segmentAngle);
        GetTransform().SetLocalEulerAngles({0, 0, kSwing * std::max(0.0f, 1 - pastPeg / kContactAngle)});
    }

    Setup setup_;
};

/// A child that fills `parent` and is turned clockwise about its centre.
SceneObject& AddTurned(SceneObject& parent, std::string name, float degrees)
{
    SceneObject& node = AddNode(parent, std::move(name));
    node.GetTransform().SetLocalEulerAngles({0, 0, -degrees});
    return node;
}

// Builds the look of one kind of prize under its own root, with separate nodes for the available
// and the claimed state. The icons start without a sprite and the amount without text; the
// returned references are how they get filled in.
RewardVisual AddVisual(SceneObject& prize, RewardType type)
{
    SceneObject& root = AddNode(prize, EnumName(type));
    SceneObject& available = AddNode(root, "Available");
    SceneObject& claimed = AddNode(root, "Claimed");
    RewardVisual visual{.type = type, .root = &root, .availableRoot = &available, .claimedRoot = &claimed};
    // Coins show an amount and have no claimed look, so this branch leaves the claimed node empty
    // and claimedIcon unset.
    if (type == RewardType::Currency) {
        visual.activeIcon = &AddSprite(available, nullptr, Placement::Centered({0, -38}, {135, 135}));
        visual.textInfo = &AddTitle(available, "", 76, Placement::Centered({0, 66}, {230, 90}));
        return visual;
    }
    AddSprite(available, Art("glow"), Placement::Centered({}, {250, 250}), Color::White().WithAlpha(0.8f));
    visual.activeIcon = &AddSprite(available, nullptr, Placement::Fill());
    visual.claimedIcon = &AddSprite(claimed, nullptr, Placement::Fill());
    AddTickBadge(claimed, Placement::Centered({0, -40}, {90, 90}));
    return visual;
}

/// Segments run clockwise from twelve o'clock, so turning the wheel the other way brings them to the pointer in order.
std::vector<Ref<SpineRouletteElement>> AddSegments(SceneObject& wheel, int count, float angle)
{
    // The backs share a node that precedes the spokes and prizes among the wheel's children, so no
    // back comes after an earlier segment's prize.
    SceneObject& backs = AddNode(wheel, "Backs");
    std::vector<Ref<SpineRouletteElement>> elements;
    for (int index = 0; index < count; ++index) {
        const float start = angle * static_cast<float>(index);
        // A back is a whole circle filled for one segment's share, 0.125 of it at 45 degrees, and
        // then turned to where the segment starts.
        auto& back =
            AddTurned(backs, "Back", start)
                .Add<Picture>(
                    {.sprite = Art("circle"), .fillDirection = FillDirection::Radial, .fillAmount = angle / 360});
        // Centred 215 out and 430 long, the spoke reaches from the wheel's centre to the edge of
        // the face.
        AddBox(AddTurned(wheel, "Spoke", start), Placement::Centered({0, kFaceRadius / 2}, {9, kFaceRadius}), kInk);

        // The extra half angle puts the prize in the middle of its segment: with 45 degrees, index
        // 2 starts at 90 and its prize sits at 112.5. A segment carries visuals for coins,
        // character skins and car skins, so it is not tied to one kind of prize.
        SceneObject& segment = AddTurned(wheel, "Segment", start + angle / 2);
        SceneObject& prize = AddNode(segment, "Prize", Placement::Centered({0, kPrizeRadius}, {215, 215}));
        elements.push_back(&segment.Add<SpineRouletteElement>(
            {.back = &back,
             .rewardVisuals = {AddVisual(prize, RewardType::Currency), AddVisual(prize, RewardType::CharacterSkin),
                               AddVisual(prize, RewardType::CarSkin)},
             .idleRewardEffectAnchor = &prize.GetTransform(),
             .idleRewardFadeAnimation = {{.duration = 0.3f}, 1, 0}}));
    }
    return elements;
}

/// The rim, with two sets of bulbs that light in turn.
void AddRim(SceneObject& parent)
{
    // Sixteen bulbs stand 22.5 degrees apart, about 447 from the centre. The count has to stay
    // even, or the first and last bulbs, which are neighbours, would fall into the same set.
    constexpr int kBulbs = 16;
    SceneObject& rim = AddSprite(parent, RewardArt("wheel_rim"), Placement::Fill()).GetObject();
    SceneObject& sockets = AddNode(rim, "Sockets");
    const std::array sets{&AddNode(rim, "EvenBulbs"), &AddNode(rim, "OddBulbs")};
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        const Vec2 position = Rotated({0, kRimRadius * 0.932f}, 360.0f * static_cast<float>(bulb) / kBulbs);
        AddSprite(sockets, Art("circle"), Placement::Centered(position, {32, 32}), Color::Hex(0xc46a00));
        AddSprite(*sets[bulb % 2], Art("glow"), Placement::Centered(position, {84, 84}));
        AddSprite(*sets[bulb % 2], Art("circle"), Placement::Centered(position, {26, 26}));
    }
    // The clip finds the sets by node name, so these strings must match the names given above. The
    // sockets belong to neither set and stay visible while their bulbs are off.
    const Clip blink =
        Clip(0.9f).Looping().Active("EvenBulbs", Keys::FromTo(1, 0)).Active("OddBulbs", Keys::FromTo(0, 1));
    rim.Add<ClipPlayer>({.clip = blink, .playsOnEnable = true});
}

// Returns the empty label on the right, which takes the remaining time; the caption beside it is
// fixed.
Label& AddCountdown(ScreenFrame& frame)
{
    SceneObject& slot = frame.Slot(Placement::Centered({0, -745}, {740, 96}), Entrance::FromBottom, 0.3f);
    SceneObject& plate = AddPill(slot, Placement::Fill()).GetObject();
    AddIcon(plate, "clock", Placement::At(anchor::kLeft, {52, 0}, {74, 74}));
    AddTitle(plate, "Next free spin", 48, Placement::Fill({100, 0, 270, 0}));
    return AddTitle(plate, "", 54, Placement::At(anchor::kRight, {-150, 0}, {250, 90}), kGold);
}

} // namespace

void BuildRouletteScreen(SceneObject& root)
{
    // The roulette settings must be in the game config by now, since the layout is computed from
    // them once, here.
    const SpinRouletteSettings& settings = *GameConfig::Instance().SpinRouletteSettings();
    const float segmentAngle = settings.GetWheel().anglesLimitForSegment;

    ScreenFrame frame(root, Entrances::InSequence);
    frame.Backdrop(kDusk, kNight);
    SceneObject& stage = frame.Slot(Placement::Centered({0, 75}, Vec2(2 * kRimRadius)), Entrance::Pop);
    AddSunburst(stage, Placement::Centered({}, {1900, 1900}), kGold.WithAlpha(0.4f));
    AddSprite(stage, RewardArt("wheel_stand"), Placement::Centered({0, -385}, {480, 360}));
    // Wheel, rim, hub and pointer hang from this node, so a shake moves them together and leaves
    // the wheel's own rotation alone. The stand and the sunburst belong to the stage and keep
    // still.
    SceneObject& shaken = AddNode(stage, "Shaken");
    SceneObject& wheel = AddNode(shaken, "Wheel", Placement::Centered({}, Vec2(2 * kFaceRadius)));
    // Starts with the middle of the first segment under the pointer instead of a spoke. Even with
    // 12 segments, half of one is 15 degrees, just past the pegs' reach of 14, so the pointer
    // rests upright.
    wheel.GetTransform().SetLocalEulerAngles({0, 0, segmentAngle / 2});
    auto elements = AddSegments(wheel, settings.RewardCountInPack(), segmentAngle);
    AddRim(shaken);
    AddSprite(shaken, RewardArt("wheel_hub"), Placement::Centered({}, {190, 190}));
    // The pivot lies above the middle of the sprite, so the flap swings the pointer about that
    // point and not about its centre.
    SceneObject& pointer = AddSprite(shaken, RewardArt("wheel_pointer"),
                                     {.pivot = {0.5f, 0.66f}, .position = {0, 490}, .size = {114, 152}})
                               .GetObject();
    pointer.Add<PointerFlap>({.wheel = &wheel.GetTransform(), .segmentAngle = segmentAngle});

    AddRibbon(frame.Slot(Placement::Centered({0, 700}, {800, 170}), Entrance::FromTop, 0.1f), "LUCKY WHEEL",
              Tint::Yellow, Placement::Fill())
        .SetFontSize(80);
    AddCoinCounter(frame);
    SceneObject& corner = frame.Slot(Placement::At(anchor::kTopLeft, {95, -100}, {124, 124}), Entrance::FromLeft);
    // Both spin buttons fill this one node, so the pulse applies to whichever of them is shown.
    SceneObject& action =
        AddNode(frame.Slot(Placement::Centered({0, -590}, {600, 180}), Entrance::Pop, 0.25f), "Action");
    Pulse(action, 0.025f);

    // The effect's timings scale with the spin. If a spin takes 5 seconds, the effect appears over
    // 0.25 seconds, and its fade waits 1.5 seconds and then takes 1.5 more.
    const float spinSeconds = settings.GetWheel().rotateDuration;
    Transform& effects = AddNode(stage, "Effects").GetTransform();
    root.Add<RouletteScreen>(
        {.rotateTransform = &wheel.GetTransform(),
         .shakeTransform = &shaken.GetTransform(),
         .idleShineEffectAnchor = &effects,
         .idleShineFrameEffectAnchor = &effects,
         .idleSpinEffectAnchor = &effects,
         .idleSpinEffectFadeAnimation = {{.duration = 0.3f * spinSeconds, .delay = 0.3f * spinSeconds}, 1, 0},
         .idleSpinEffectAppearAnimation = {{.duration = 0.05f * spinSeconds}, 0, 1},
         .timeForNextRefreshText = &AddCountdown(frame),
         .closeButton = &AddCloseButton(corner, Placement::Fill()),
         .rewardedVideoButton =
             &AddVideoButton(action, "rewardedVideoButton", Placement::Fill(), {.tint = Tint::Yellow, .text = "SPIN"})
                  .video,
         .freeSpinButton =
             &AddButton(action, "freeSpinButton", Placement::Fill(), {.tint = Tint::Green, .text = "FREE SPIN"}).button,
         .elements = std::move(elements)});
    frame.Finish();
}

} // namespace content

#include "tools/levels/PromiseChecks.h"

#include "game/level/LevelBase.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/fights/Policeman.h"
#include "game/level/characters/movement/DirectionChanger.h"
#include "game/level/objects/CollisionReporter.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/level/objects/devices/PipeBase.h"
#include "game/level/objects/devices/Trampoline.h"
#include "game/level/objects/explosives/DetonatingObject.h"
#include "game/level/objects/pickups/BaseCollectableObject.h"
#include "game/level/objects/pickups/GameplayKey.h"
#include "game/level/objects/pickups/GoldBar.h"
#include "game/level/objects/pickups/TreasureBase.h"
#include "game/level/objects/props/RestingProp.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tools/levels/Trial.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/ranges.h>

#include <deque>

using namespace game;

namespace tools {
namespace {

using Path = std::filesystem::path;

/// One object hides another where it covers this much of the other's drawn outline...
constexpr float kHidingShare = 0.5f;
/// ...for a second, which lets what moves pass in front of what stands, or stop there for a moment.
constexpr int kHidingFrames = 60;
/// The longest that a prop may take to land after the solution.
constexpr float kSettlingTime = 3;

/// What an entry of the level file's "objects" became.
struct Entry {
    std::string kind;
    Vec2 at;
    Ref<Transform> object;

    std::string Name() const { return fmt::format("the {} of {}", kind, PointText(at)); }
};

/// In the order of the file, which is the order in which the level was built.
std::vector<Entry> Entries(const content::LevelFile& file)
{
    std::vector<Entry> entries;
    for (Transform* child : CurrentLevel().GetTransform().Children())
        if (entries.size() < file.objects.size()) {
            const DataNode& object = file.objects[entries.size()];
            if (const auto kind = object["kind"].As<std::string>(); child->Name() == kind)
                entries.push_back({kind, object["at"].As<Vec2>(), child});
        }
    return entries;
}

/// Liquids are areas that things are seen through.
bool CanHide(const Entry& entry)
{
    return entry.kind != "water" && entry.kind != "acid";
}

/// What lands in a bed of spikes fills it, which is what it is there for.
bool MayCover(const Entry& first, const Entry& second)
{
    const auto isLoose = [](const Entry& entry) { return entry.kind == "box" || entry.kind == "boulder"; };
    return (first.kind == "spikes" && isLoose(second)) || (second.kind == "spikes" && isLoose(first));
}

/// Notes each pair of entries of which one hides the other for a while, the first time that it does.
class HidingWatch : public Trackable {
public:
    explicit HidingWatch(std::vector<Entry> entries) : entries_(std::move(entries))
    {
        WatchPickups<level::BaseCollectableObject>();
        WatchPickups<level::GameplayKey>();
        WatchPickups<level::GoldBar>();
        WatchPickups<level::TreasureBase>();
    }

    void Look(float seconds);
    const std::vector<std::string>& Found() const { return found_; }

private:
    /// A pickup that has been taken is on its way to the counter, in front of everything.
    template <class Kind>
    void WatchPickups()
    {
        for (const Entry& entry : entries_)
            for (Kind* pickup : entry.object->GetObject().template GetAllInChildren<Kind>())
                pickup->OnPickedUp.Subscribe(this, [this](Kind& taken) { taken_.insert(&taken.GetTransform()); });
    }

    /// Leaves out what is seen through, such as a pipe's trail of arrows, the pieces of what broke, and what has been
    /// taken. People are drawn over everything, and are left out too.
    bool IsSolidModel(const MeshRenderer& renderer) const
    {
        const SceneObject& object = renderer.GetObject();
        if (!renderer.IsActiveAndEnabled() || renderer.Pass() != DrawPass::Opaque ||
            object.GetInParent<level::BaseCharacter>() || object.GetInParent<level::Policeman>())
            return false;
        for (const Transform* node = &renderer.GetTransform(); node; node = node->Parent())
            if (node->GetObject().Layer() == Layers::kDebris || taken_.contains(node))
                return false;
        return true;
    }

    /// The boxes that the entry's models fill now.
    std::vector<Bounds> DrawnBounds(const Entry& entry) const
    {
        std::vector<Bounds> bounds;
        if (entry.object && CanHide(entry))
            for (const MeshRenderer* renderer : entry.object->GetObject().GetAllInChildren<MeshRenderer>())
                if (IsSolidModel(*renderer))
                    bounds.push_back(renderer->WorldBounds());
        return bounds;
    }

    std::vector<Entry> entries_;
    std::set<const Transform*> taken_;
    std::map<std::pair<size_t, size_t>, int> frames_;
    std::set<std::pair<size_t, size_t>> told_;
    std::vector<std::string> found_;
};

/// How much of the smaller outline the larger covers, unless the smaller one stands wholly in front. The same shape
/// drawn twice in one place, as the mouth of two pipes that come out together, hides nothing.
float HiddenShare(const Bounds& first, const Bounds& second)
{
    constexpr float kSamePlace = 0.05f;
    if (glm::all(glm::lessThan(glm::abs(first.min - second.min), Vec3(kSamePlace))) &&
        glm::all(glm::lessThan(glm::abs(first.max - second.max), Vec3(kSamePlace))))
        return 0;
    const auto area = [](const Bounds& bounds) { return bounds.Size().x * bounds.Size().y; };
    const Bounds& small = area(first) < area(second) ? first : second;
    const Bounds& large = &small == &first ? second : first;
    const Vec2 overlap = glm::max(Vec2(glm::min(small.max, large.max) - glm::max(small.min, large.min)), Vec2(0));
    return small.max.z < large.min.z || area(small) <= 0 ? 0 : overlap.x * overlap.y / area(small);
}

void HidingWatch::Look(float seconds)
{
    std::vector<std::vector<Bounds>> bounds;
    for (const Entry& entry : entries_)
        bounds.push_back(DrawnBounds(entry));
    for (size_t first = 0; first < entries_.size(); ++first)
        for (size_t second = first + 1; second < entries_.size(); ++second) {
            if (MayCover(entries_[first], entries_[second]))
                continue;
            float share = 0;
            for (const Bounds& one : bounds[first])
                for (const Bounds& other : bounds[second])
                    share = std::max(share, HiddenShare(one, other));
            int& frames = frames_[{first, second}];
            frames = share >= kHidingShare ? frames + 1 : 0;
            // What is hidden from the start is told at once.
            if ((frames == kHidingFrames || (frames == 1 && seconds <= Time::kFixedStep)) &&
                told_.insert({first, second}).second)
                found_.push_back(fmt::format("{} and {} hide each other from {:.1f} s", entries_[first].Name(),
                                             entries_[second].Name(),
                                             std::max(seconds - (frames - 1) * Time::kFixedStep, 0.0f)));
        }
}

/// Tells of every prisoner who touches the object that it sits on.
class ContactListener final : public Component, public IContactListener2D {
public:
    explicit ContactListener(std::function<void(level::BaseCharacter&)> onTouched) : onTouched_(std::move(onTouched)) {}

    void OnCollisionEnter(const Collision2D& collision) override
    {
        const level::SceneObjectTyper* tag = level::SceneObjectTyper::Of(collision.other);
        if (tag && tag->ObjectType() == level::SceneObjectType::Character)
            if (auto* prisoner = tag->TargetAs<level::BaseCharacter>())
                onTouched_(*prisoner);
    }

private:
    std::function<void(level::BaseCharacter&)> onTouched_;
};

/// Counts what the level's devices do for the prisoners that the player has set going, while the solution plays: a
/// pipe that carries them, a changer that turns them, a ladder they climb, a trampoline that throws them, a fan's wind
/// that lifts them, and a bomb or drill that goes off because one of them came near it or carried it, or because the
/// blast of such a one reached it. What happens without them, such as a bomb that a laser lights or a rise beside a
/// device that the device had no part in, counts for nothing.
class DeviceWatch : public Trackable {
public:
    DeviceWatch(Trial& trial, const std::vector<Entry>& entries, const std::string& kind);

    int Uses() const { return uses_; }

private:
    struct Explosive {
        Ref<level::DetonatingObject> object;
        /// How near a prisoner sets it off.
        float sense = 0;
        bool isDevice = false;
        bool isActivated = false;
        bool isSetOffByPrisoners = false;
    };

    /// A device entry's column: what stands in it up to `reach` above the device.
    struct Column {
        Vec2 at;
        float reach = 0;

        bool Contains(Vec2 feet) const
        {
            constexpr float kSide = 1.6f;
            return std::abs(feet.x - at.x) < kSide && feet.y > at.y - 1 && feet.y < at.y + reach;
        }
    };

    /// One frame of one prisoner, for telling the fan's lift from a climb or a throw.
    struct Moment {
        Vec2 feet;
        bool isLiftedOtherwise = false;
    };

    static bool IsOnTheWay(const level::BaseCharacter& prisoner)
    {
        return prisoner.IsActivated() && !prisoner.IsDead();
    }
    void WatchExplosives(const std::vector<Entry>& entries, const std::string& kind);
    void ListenToTrampolines(const std::vector<Entry>& entries, bool areTheDevice);
    void Look();
    void LookAtExplosives();
    bool IsNearAPrisoner(const Explosive& explosive) const;
    void LookAtRisers();

    Trial& trial_;
    std::string kind_;
    std::vector<Column> columns_;
    std::vector<Explosive> explosives_;
    /// Whether an explosive that the prisoners set off has gone off since the last look.
    bool hasBlastOfThePrisoners_ = false;
    std::set<const level::BaseCharacter*> thrown_;
    std::map<const level::BaseCharacter*, bool> wasClimbing_;
    std::map<const level::BaseCharacter*, std::deque<Moment>> moments_;
    int uses_ = 0;
};

DeviceWatch::DeviceWatch(Trial& trial, const std::vector<Entry>& entries, const std::string& kind)
    : trial_(trial), kind_(kind)
{
    if (kind == "pipe")
        level::PipeBase::OnFirstCharacterTeleporting.Subscribe(this, [this](level::PipeBase&, bool) { ++uses_; });
    if (kind == "changer")
        level::DirectionChanger::OnChangerPassed.Subscribe(this, [this](level::DirectionChanger&) { ++uses_; });
    for (size_t index = 0; index < entries.size(); ++index)
        if (entries[index].kind == kind && entries[index].object)
            columns_.push_back(
                {entries[index].at, kind == "trampoline" ? 1 : trial.File().objects[index]["height"].Or(6.0f)});
    WatchExplosives(entries, kind);
    ListenToTrampolines(entries, kind == "trampoline");
    trial.GetSession().OnFrame.Subscribe(this, &DeviceWatch::Look);
}

void DeviceWatch::WatchExplosives(const std::vector<Entry>& entries, const std::string& kind)
{
    constexpr float kDefaultSense = 2.5f;
    for (size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (!entry.object)
            continue;
        for (auto* explosive : entry.object->GetObject().GetAllInChildren<level::DetonatingObject>()) {
            const size_t number = explosives_.size();
            explosives_.push_back(
                {explosive, trial_.File().objects[index]["sense"].Or(kDefaultSense), entry.kind == kind});
            explosive->OnDetonatingStarted.Subscribe(this, [this, number](level::DetonatingObject&) {
                const Explosive& blown = explosives_[number];
                hasBlastOfThePrisoners_ |= blown.isSetOffByPrisoners;
                uses_ += blown.isDevice && blown.isSetOffByPrisoners;
            });
        }
    }
}

void DeviceWatch::ListenToTrampolines(const std::vector<Entry>& entries, bool areTheDevice)
{
    for (const Entry& entry : entries) {
        if (entry.kind != "trampoline" || !entry.object)
            continue;
        for (const auto* reporter : entry.object->GetObject().GetAllInChildren<level::CollisionReporter>())
            if (reporter->Target() && reporter->Target()->GetObject().Get<level::Trampoline>())
                reporter->GetObject().Add<ContactListener>([this, areTheDevice](level::BaseCharacter& prisoner) {
                    if (!IsOnTheWay(prisoner))
                        return;
                    thrown_.insert(&prisoner);
                    uses_ += areTheDevice;
                });
    }
}

void DeviceWatch::Look()
{
    LookAtExplosives();
    LookAtRisers();
    thrown_.clear();
}

void DeviceWatch::LookAtExplosives()
{
    for (Explosive& explosive : explosives_) {
        if (explosive.isActivated || !explosive.object || !explosive.object->IsActivated())
            continue;
        // Lit in this frame, by whatever was there to light it.
        explosive.isActivated = true;
        explosive.isSetOffByPrisoners = hasBlastOfThePrisoners_ ||
                                        explosive.object->GetObject().GetInParent<level::BaseCharacter>() ||
                                        IsNearAPrisoner(explosive);
    }
    hasBlastOfThePrisoners_ = false;
}

bool DeviceWatch::IsNearAPrisoner(const Explosive& explosive) const
{
    // A prisoner's body reaches about a unit from the middle of it, which stands a unit over the feet.
    constexpr float kBodyReach = 1.5f;
    const Vec2 at(explosive.object->GetTransform().Position());
    return std::ranges::any_of(trial_.Prisoners(), [&](const Trial::Prisoner& prisoner) {
        return prisoner.character && IsOnTheWay(*prisoner.character) &&
               glm::distance(Vec2(prisoner.character->Position()) + Vec2(0, 1), at) <= explosive.sense + kBodyReach;
    });
}

void DeviceWatch::LookAtRisers()
{
    // A rise of a unit within half a second.
    constexpr size_t kFrames = 30;
    constexpr float kRise = 1;
    for (const Trial::Prisoner& prisoner : trial_.Prisoners()) {
        const level::BaseCharacter* character = prisoner.character;
        if (!character || !IsOnTheWay(*character))
            continue;
        const Vec2 feet(character->Position());
        const bool isClimbing = character->IsClimbing();
        const auto isInAColumn = [&](Vec2 point) {
            return std::ranges::any_of(columns_, [&](const Column& column) { return column.Contains(point); });
        };
        if (kind_ == "ladder" && isClimbing && !std::exchange(wasClimbing_[character], true) && isInAColumn(feet))
            ++uses_;
        wasClimbing_[character] = isClimbing;
        if (kind_ != "fan")
            continue;

        std::deque<Moment>& moments = moments_[character];
        moments.push_back({feet, isClimbing || thrown_.contains(character)});
        if (moments.size() <= kFrames)
            continue;
        moments.pop_front();
        if (moments.back().feet.y - moments.front().feet.y > kRise && isInAColumn(moments.front().feet) &&
            std::ranges::none_of(moments, &Moment::isLiftedOtherwise))
            ++uses_;
    }
}

/// Nothing when the solution uses the level's device, or else why not.
std::optional<std::string> IdeaFault(const Trial& trial, const DeviceWatch& watch)
{
    const std::string& kind = trial.File().device;
    if (kind.empty() || watch.Uses() > 0)
        return std::nullopt;
    const std::set<std::string> known{"pipe", "changer", "bomb", "drill", "trampoline", "fan", "ladder"};
    if (!known.contains(kind))
        return fmt::format("cannot tell whether a {} is used", kind);
    return fmt::format("the solution uses no {}, which the level's idea is about", kind);
}

std::vector<std::string> HangingProps(const std::vector<Entry>& entries)
{
    std::vector<std::string> found;
    for (const Entry& entry : entries)
        if (entry.object)
            for (const auto* prop : entry.object->GetObject().GetAllInChildren<level::RestingProp>())
                if (!prop->IsHeld())
                    found.push_back(fmt::format("the {} of {} is left hanging at {}", prop->GetObject().Name(),
                                                entry.Name(), PointText(Vec2(prop->GetTransform().Position()))));
    return found;
}

/// Water is a fixed area that never runs out, so it must not be left over a hole, whether the solution dug it under or
/// beside the pool, or the level was built with it.
class WaterWatch {
public:
    /// Looks at the ground around each pool as the level is built.
    WaterWatch(const content::LevelFile& file, const std::vector<Entry>& entries);

    std::vector<std::string> HangingWater() const;

private:
    /// Points that straddle the outline of a pool, where the ground's edge lies while the ground is whole.
    struct Pool {
        std::string name;
        std::vector<Vec2> edge;
        std::vector<bool> isOpenAtStart;
    };

    static bool IsHeld(Vec2 point);

    std::vector<Pool> pools_;
};

WaterWatch::WaterWatch(const content::LevelFile& file, const std::vector<Entry>& entries)
{
    constexpr float kStep = 0.5f;
    constexpr float kOutside = 0.1f;
    /// The rounded corners of a room are left out.
    constexpr float kCorner = 0.5f;
    /// The surface stands under the brim, and the side walls need to hold only what is under it.
    constexpr float kFreeboard = 0.5f;
    for (size_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.kind != "water")
            continue;
        const DataNode& data = file.objects[index];
        const Vec2 size(data["width"].Or(5.0f), data["depth"].Or(3.5f));
        Pool& pool = pools_.emplace_back(Pool{entry.Name(), {}, {}});
        for (float x = kCorner - size.x / 2; x <= size.x / 2 - kCorner; x += kStep)
            pool.edge.push_back(entry.at + Vec2(x, -size.y - kOutside));
        for (float y = kCorner - size.y; y < -kFreeboard; y += kStep)
            for (const float side : {-1.0f, 1.0f})
                pool.edge.push_back(entry.at + Vec2(side * (size.x / 2 + kOutside), y));
        for (const Vec2 point : pool.edge)
            pool.isOpenAtStart.push_back(!IsHeld(point));
    }
}

bool WaterWatch::IsHeld(Vec2 point)
{
    constexpr float kProbe = 0.15f;
    std::vector<Collider2D*> solids;
    Physics2D::OverlapCircle(point, kProbe, ContactFilter2D::Solids(Layers::Mask(Layers::kGround, Layers::kObstacle)),
                             solids);
    return !solids.empty();
}

std::vector<std::string> WaterWatch::HangingWater() const
{
    std::vector<std::string> found;
    for (const Pool& pool : pools_)
        for (size_t point = 0; point < pool.edge.size(); ++point)
            if (!IsHeld(pool.edge[point])) {
                found.push_back(fmt::format("{} is left over a hole at {}, {}", pool.name, PointText(pool.edge[point]),
                                            pool.isOpenAtStart[point] ? "which the level is built with"
                                                                      : "which the solution dug"));
                break;
            }
    return found;
}

JobResult CheckPromises(const Path& path)
{
    Trial trial(path);
    const std::vector<Entry> entries = Entries(trial.File());
    HidingWatch hiding(entries);
    float seconds = 0;
    trial.GetSession().OnFrame.Subscribe(&trial, [&] { hiding.Look(seconds += Time::kFixedStep); });
    const DeviceWatch devices(trial, entries, trial.File().device);
    const WaterWatch water(trial.File(), entries);
    trial.Play(trial.File().solution.strokes);
    // What the last of the digging has undermined comes to rest.
    const auto isSettled = [&] {
        return std::ranges::none_of(CurrentLevel().GetObject().GetAllInChildren<level::RestingProp>(),
                                    &level::RestingProp::IsFalling);
    };
    for (float waited = 0; waited < kSettlingTime && !isSettled(); waited += Time::kFixedStep)
        trial.GetSession().RunSeconds(Time::kFixedStep);
    trial.GetSession().OnFrame.Clear();

    std::vector<std::string> faults = hiding.Found();
    for (std::string& fault : HangingProps(entries))
        faults.push_back(std::move(fault));
    for (std::string& fault : water.HangingWater())
        faults.push_back(std::move(fault));
    if (auto fault = IdeaFault(trial, devices))
        faults.push_back(std::move(*fault));
    return {faults.empty(), fmt::format("{}", fmt::join(faults, "; "))};
}

} // namespace

std::vector<Check> PromiseChecksFor(const Path& path)
{
    return {{"no object may hide another, nor a prop or water hang over a hole, and the solution must use the level's "
             "device",
             [=] { return CheckPromises(path); }}};
}

} // namespace tools

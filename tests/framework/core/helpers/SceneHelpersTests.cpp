/*
 * Exercises pooling, singletons, callback and event delivery, scene helpers and the debug overlay
 * against a running scene instead of mocks. A typical test builds objects, calls a helper,
 * advances frames so that deferred work such as destruction takes effect, and then inspects the
 * scene. PoolManager, the singletons, Resources, EventDispatcher and CustomGUI::OnDebugGUI are
 * reached through static access, so what one test leaves in them matters to the next. Ref
 * variables are used where a test must notice that an object has died, since a Ref then reads as
 * false.
 */
#include "framework/core/debug/CustomGUI.h"
#include "framework/core/events/EventDispatcher.h"
#include "framework/core/pools/IPoolRestorable.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/core/scene/AsyncOperationExtension.h"
#include "framework/core/scene/Box2dColliderScaler.h"
#include "framework/core/scene/EngineClassesExtension.h"
#include "framework/core/scene/SceneObjectExtension.h"
#include "framework/core/scene/TransformExtension.h"
#include "framework/core/singletons/CallbackCache.h"
#include "framework/core/singletons/ScriptableSingleton.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/model/Model.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace framework::core {
namespace {

using tests::RunFrames;

// Counts Restore calls so that a test can tell a real return to the pool from an ignored one. The
// search tests reuse it as a plain component to look for.
struct Marker : Component, IPoolRestorable {
    void Restore() override { ++restores; }
    int restores = 0;
};

class Pools : public testing::Test {
protected:
    SceneObject* Take() { return pool.TakeSceneObject(source); }

    Pool& pool = PoolManager::Instance().Pool();
    TemplatePtr source = MakeTemplate("Thing", [](SceneObject& root) { root.Add<Marker>(); });
};

TEST_F(Pools, ReusesCopiesInTheOrderTheyCameBack)
{
    SceneObject* first = Take();
    SceneObject* second = Take();
    EXPECT_TRUE(pool.Restore(*second));
    EXPECT_TRUE(pool.Restore(*first));
    // A second return of an idle copy still reports success, but must neither call Restore again
    // nor queue the copy twice. The restore count of 1 and the order of the later takes check
    // both.
    EXPECT_TRUE(pool.Restore(*second));
    EXPECT_FALSE(second->IsActiveInHierarchy());
    EXPECT_EQ(second->Get<Marker>()->restores, 1);
    // Being made from the same template is not enough: the pool refuses a copy it did not hand out
    // itself.
    EXPECT_FALSE(pool.Restore(source->Instantiate()));

    // Idle copies leave in the order they returned. second came back before first, so it is handed
    // out first; a stack would give first here.
    EXPECT_EQ(Take(), second);
    EXPECT_TRUE(second->IsActiveInHierarchy());
    EXPECT_EQ(second->GetTransform().Parent(), PoolManager::Instance().WorkAnchor());
    EXPECT_EQ(Take(), first);
    // Four takes needed only two instances, because the last two were served from returned copies.
    EXPECT_EQ(pool.CreatedCount(), 2);
}

TEST_F(Pools, ForgetsCopiesDestroyedBehindItsBack)
{
    SceneObject* idle = Take();
    // One copy dies while on loan and the other while idle. The pool has to drop both, or the next
    // take could hand out a dead object.
    Take()->Destroy();
    pool.Restore(*idle);
    idle->Destroy();
    RunFrames();

    const Ref<SceneObject> fresh = Take();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->IsActiveInHierarchy());
    // Destroyed copies leave the count as well: two were made and lost, so only the fresh one
    // remains.
    EXPECT_EQ(pool.CreatedCount(), 1);
}

TEST_F(Pools, ClearingSparesWorkingCopiesUnlessAsked)
{
    const Ref<SceneObject> working = Take();
    const Ref<SceneObject> idle = Take();
    pool.Restore(*idle);

    // Without the flag only idle copies are destroyed, and the result is false here because one
    // copy is still at work.
    EXPECT_FALSE(pool.Clear(false));
    RunFrames();
    EXPECT_TRUE(working);
    EXPECT_FALSE(idle);

    // The default pool is registered under the name "Pool". Clearing it with true destroys working
    // copies too and removes the entry, so the last check asks PoolManager for the pool again
    // instead of using the fixture's reference.
    PoolManager::Instance().ClearPool("Pool", true);
    RunFrames();
    EXPECT_FALSE(working);
    EXPECT_EQ(PoolManager::Instance().GetPool("Pool"), nullptr);
    EXPECT_NE(PoolManager::Instance().Pool().TakeSceneObject(source), nullptr);
}

TEST_F(Pools, PoolsComponentsAndPlainObjects)
{
    Marker& prototype = *source->Get<Marker>();
    // The setting belongs to the prototype. The returned marker is still disabled, but its Restore
    // is skipped, which leaves the counter at 0.
    pool.SetRestoreComponentsForObject(prototype, false);
    Marker* marker = pool.TakeObject<Marker>(prototype);
    pool.Restore(*marker);
    EXPECT_FALSE(marker->IsActiveAndEnabled());
    EXPECT_EQ(marker->restores, 0);

    // A plain Object can serve as a prototype too. It has no scene object behind it, so asking for
    // one with the same key yields null.
    Object key;
    Object* plain = pool.TakeObject<Object>(key);
    pool.Restore(*plain);
    EXPECT_EQ(pool.TakeObject<Object>(key), plain);
    EXPECT_EQ(pool.TakeSceneObject(key), nullptr);
}

struct Director : SingletonBehaviour<Director> {};

TEST(Singletons, IsMadeOnDemandButNotAfterItWasDestroyed)
{
    // InstanceIfExist only looks, while Instance creates the object under /AutoSingletons when
    // there is none.
    EXPECT_EQ(Director::InstanceIfExist(), nullptr);
    Director* made = Director::Instance();
    EXPECT_EQ(TransformExtension::FullTransformName(&made->GetTransform()), "/AutoSingletons/Director");

    // A later Director does not take over from the first, and its destruction must not clear the
    // stored instance.
    SceneObject& second = SceneObject::Create("Second");
    second.Add<Director>();
    EXPECT_EQ(Director::Instance(), made);
    second.DestroyImmediate();
    EXPECT_EQ(Director::Instance(), made);

    // Once the instance has been destroyed, Instance returns null instead of making a replacement.
    // A Director placed by hand is accepted again.
    made->GetObject().DestroyImmediate();
    EXPECT_EQ(Director::Instance(), nullptr);
    Director& placed = SceneObject::Create("Placed").Add<Director>();
    EXPECT_EQ(Director::Instance(), &placed);
}

struct Tuning : ScriptableSingleton<Tuning> {
    int value = 1;
};

TEST(Singletons, SettingsComeFromTheResourceOfTheirName)
{
    Resources::Register("Tuning", [] {
        auto tuning = std::make_shared<Tuning>();
        // Differs from the default of 1, so the check proves that the registered resource was
        // used.
        tuning->value = 2;
        return tuning;
    });
    EXPECT_EQ(Tuning::Instance().value, 2);
}

TEST(Singletons, MissingSettingsFallBackToDefaultsAndSaySoOnlyInDebugBuilds)
{
    const tests::LogCapture log;
    // Asking whether the instance exists must not create it. The fallback value of 1 also requires
    // that no resource named "Tuning" is still registered from another test.
    EXPECT_FALSE(Tuning::DoesInstanceExist());
    EXPECT_EQ(Tuning::Instance().value, 1);
    EXPECT_TRUE(Tuning::DoesInstanceExist());
    EXPECT_FALSE(log.Contains("No instance"));
}

TEST(CallbackCache, ACallbackMayChangeItsOwnKey)
{
    CallbackCache<int> cache;
    std::vector<int> heard;
    const Callback<int> later = Unowned([&](int value) { heard.push_back(-value); });
    // Edits the very key being called. Call 1 runs first and leaves later waiting, call 2 runs
    // later and records -2, and call 3 finds nothing, because a call uses up its callbacks. first
    // was added twice but records 1 only once.
    const Callback<int> first = Unowned([&](int value) {
        heard.push_back(value);
        cache.RemoveAll("key");
        cache.AddCallback("key", later);
    });
    cache.AddCallback("key", first);
    cache.AddCallback("key", first);

    EXPECT_TRUE(cache.Call("key", 1));
    EXPECT_TRUE(cache.Call("key", 2));
    EXPECT_FALSE(cache.Call("key", 3));
    EXPECT_EQ(heard, (std::vector{1, -2}));
}

struct Noise : IEvent {};
struct Bang : Noise {};

// Hands out the task of one shared source, so an event stays unfinished until the test settles
// work.
struct Listener : Trackable, IEventSubscriber<Noise> {
    HandlerTask OnHandleEventAsync(const Noise&) override
    {
        ++heard;
        return work.GetTask();
    }

    int heard = 0;
    TaskSource<> work;
};

TEST(EventBus, OnlyAWholeObjectHearsDerivedEvents)
{
    EventAggregator bus;
    Listener typed;
    Listener whole;
    // A subscription for Noise matches that exact type and misses the derived Bang. The
    // whole-object subscription hears both, and adding it twice has no effect: it counts 2 events,
    // not 4.
    bus.AddSubscriber<Noise>(&typed);
    bus.AddSubscriber(&whole);
    bus.AddSubscriber(&whole);

    bus.PublishEventAsync(Bang());
    bus.PublishEventAsync(Noise());
    EXPECT_EQ(typed.heard, 1);
    EXPECT_EQ(whole.heard, 2);
    // A whole-object subscription is not found by a removal for one event type; it must be removed
    // the way it was added.
    EXPECT_FALSE(bus.RemoveSubscriber<Noise>(&whole));
    EXPECT_TRUE(bus.RemoveSubscriber(&whole));
}

TEST(EventBus, PublishingJoinsTheHandlersTasks)
{
    EventAggregator bus;
    EXPECT_TRUE(bus.PublishEventAsync(Noise()).IsDone());

    Listener listener;
    bus.AddSubscriber<Noise>({&listener, &Listener::OnHandleEventAsync});
    const Task<> publishing = bus.PublishEventAsync(Noise());
    EXPECT_FALSE(publishing.IsDone());
    // The handler's failure has to travel to the task returned by the publisher, which gets frames
    // to settle before its status is read.
    listener.work.SetError(std::make_exception_ptr(std::runtime_error("failed")));
    RunFrames();
    EXPECT_EQ(publishing.Status(), TaskStatus::Failed);
}

TEST(EventBus, AScopeEndsOnlyItsOwnSubscriptions)
{
    EventAggregator bus;
    Listener direct;
    Listener scoped;
    bus.AddSubscriber(&direct);
    const auto scope = bus.CreateScope();
    scope->AddSubscriber(&scoped);
    scope->Dispose();

    bus.PublishEventAsync(Noise());
    EXPECT_EQ(direct.heard, 1);
    EXPECT_EQ(scoped.heard, 0);

    // What was ended behind the scope's back leaves it only by its token.
    const SubscriptionToken token = scope->AddSubscriber(&scoped);
    bus.RemoveSubscriber(&scoped);
    EXPECT_FALSE(scope->RemoveSubscriber(&scoped));
    EXPECT_EQ(scope->SubscribersCount(), 1);
    // Returns false because the bus no longer holds the subscription, yet still clears the scope's
    // own record, so the count falls from 1 to 0.
    EXPECT_FALSE(scope->RemoveSubscriber(token));
    EXPECT_EQ(scope->SubscribersCount(), 0);
}

TEST(EventBus, RemovalsCountFromTheNextEventAndDeadOwnersAtOnce)
{
    int calls = 0;
    SubscriptionToken token;
    auto owner = std::make_unique<Trackable>();
    const Callback<const Noise&> count(owner.get(), [&](const Noise&) { ++calls; });
    // Captures token by reference because it is assigned only two statements later. In the first
    // dispatch the cancelled third subscription still runs, giving 2 calls; the second dispatch
    // adds one, giving 3. The same callback subscribed twice counts twice here.
    EventDispatcher::Subscribe<Noise>(Unowned([&](const Noise&) { EventDispatcher::Unsubscribe(token); }));
    EventDispatcher::Subscribe<Noise>(count);
    token = EventDispatcher::Subscribe<Noise>(count);

    EventDispatcher::Dispatch(Noise());
    EXPECT_EQ(calls, 2);
    EventDispatcher::Dispatch(Noise());
    EXPECT_EQ(calls, 3);
    // Destroying the owner silences the callback without an unsubscribe, so the count stays at 3.
    owner.reset();
    EventDispatcher::Dispatch(Noise());
    EXPECT_EQ(calls, 3);
}

TEST(SceneHelpers, SearchesDifferOnInactiveObjects)
{
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& middle = root.AddChild("Middle");
    SceneObject& leaf = middle.AddChild("Leaf");
    Marker& hidden = middle.Add<Marker>();
    middle.SetActive(false);

    Marker* found = nullptr;
    // This search skips the inactive middle object, while the next two find the Marker on it.
    EXPECT_FALSE(SceneObjectExtension::TryGetComponentInChildren(root, found));
    EXPECT_EQ(SceneObjectExtension::FindComponentInChildren<Marker>(&root), &hidden);
    EXPECT_EQ(EngineClassesExtension::GetRootComponent<Marker>(root.Scene()), &hidden);

    Ref<Marker> top;
    // root has no Marker of its own until this call supplies one. The search upward from leaf then
    // passes over the nearer but inactive Marker and reaches root's; starting at root it finds
    // nothing, since the object itself is excluded.
    SceneObjectExtension::GetRequiredComponent(root, top);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Marker>(leaf), top);
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<Marker>(root), nullptr);
}

TEST(SceneHelpers, GlobalScaleStaysFiniteUnderAFlatParent)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalScale({0, 4, 4});
    Transform& child = parent.AddChild("Child").GetTransform();
    // Each local scale is the target divided by the parent's: y becomes 2 / 4 = 0.5. For x the
    // divisor is 0, which must not produce infinity.
    EngineClassesExtension::SetGlobalScale(child, Vec3(2));
    EXPECT_EQ(child.LocalScale().y, 0.5f);
    EXPECT_TRUE(std::isfinite(child.LocalScale().x));
}

TEST(SceneHelpers, AColliderFollowsItsRectangle)
{
    SceneObject& object = SceneObject::Create("Panel");
    RectTransform& rect = RectTransform::Attach(object, {.pivot = anchor::kBottomLeft, .size = {2, 2}});
    const BoxCollider2D& collider = object.Add<BoxCollider2D>({});
    object.Add<Box2dColliderScaler>();
    // The pivot is the bottom left corner, so the collider's offset is the centre of the
    // rectangle: half of 4 by 6 is (2, 3). The size changes after the scaler was added, which
    // shows that it keeps following.
    rect.SetSize({4, 6});
    RunFrames();
    EXPECT_EQ(collider.Size(), Vec2(4, 6));
    EXPECT_EQ(collider.Offset(), Vec2(2, 3));
}

Routine WaitLong()
{
    co_await WaitSeconds(100);
}

TEST(SceneHelpers, AnEffectsParticlesAndClipsAreDrivenTogether)
{
    using namespace SceneObjectAnimationExtension;
    SceneObject& effect = SceneObject::Create("Effect");
    // A life of 10 seconds outlasts the test, so particles disappear only when a helper removes
    // them.
    auto& sparks = effect.AddChild("Sparks").Add<ParticleSystem>({.emission = {.burst = 5}, .life = 10.0f});
    const Transform& lid = effect.AddChild("Lid").GetTransform();
    auto& player = effect.Add<ClipPlayer>({Clip(1).MoveY("Lid", Keys::FromTo(1, 3))});

    SpeedFX(effect, 2);
    PlayFX(effect);
    // A quarter of a second at double speed is half of the one-second clip, which puts the lid
    // midway between 1 and 3.
    tests::RunSeconds(0.25f);
    EXPECT_NEAR(lid.LocalPosition().y, 2, 1e-3);

    // With false the emission stops but living particles remain; the call with true further down
    // removes them as well.
    StopFX(effect, false);
    EXPECT_EQ(sparks.ParticleCount(), 5);
    ResetAnimationToStart(effect);
    EXPECT_FLOAT_EQ(lid.LocalPosition().y, 1);

    ResetFX(effect);
    RunFrames();
    EXPECT_EQ(sparks.ParticleCount(), 5) << "a new burst in place of the old one";
    EXPECT_FALSE(player.IsPlaying());
    StopFX(effect, true);
    EXPECT_FALSE(sparks.HasLife());
}

TEST(SceneHelpers, AHiddenTreeIsRenderedElsewhereForOneFrame)
{
    const auto visibleTriangles = [] {
        DrawList list;
        Graphics::CollectScreen(list);
        return list.Stats().triangles;
    };
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& root = SceneObject::Create("Root");
    Model box;
    box.Box({1, 1, 1});
    box.AddTo(root.AddChild("Box"));
    root.GetTransform().SetPosition({0, 0, -50});
    // An inactive tree draws nothing by itself, so triangles counted after Render come from that
    // call alone, and two frames later they must be gone.
    root.SetActive(false);

    SceneObjectExtension::Render(root, {0, 0, 10}, Quat(1, 0, 0, 0));
    EXPECT_GT(visibleTriangles(), 0);
    RunFrames(2);
    EXPECT_EQ(visibleTriangles(), 0);
}

TEST(SceneHelpers, BakedLightGoesToTheLightMapOrElseTheOcclusionMap)
{
    using namespace MaterialExtension;
    const TexturePtr light = Texture::Make(Image(1, 1, Color::Black()));
    Material material;
    SetLightmapTexture(material, light);
    EXPECT_EQ(GetLightmapTexture(material), nullptr);

    // Setting a null texture still creates the slot, and the helpers choose by the presence of a
    // slot, not by its content. With neither slot the light is dropped. Once the light map slot
    // exists it wins even when empty, so the getter returns null although the occlusion slot holds
    // the light.
    material.SetTexture(AO_KEY, nullptr);
    SetLightmapTexture(material, light);
    EXPECT_EQ(material.GetTexture(AO_KEY), light);
    material.SetTexture(LIGHTMAP_KEY, nullptr);
    EXPECT_EQ(GetLightmapTexture(material), nullptr);
}

TEST(SceneHelpers, HostedRoutinesIgnoreTheirWaitsAndCanBeStopped)
{
    int finished = 0;
    const Callback<> finish = Unowned([&] { ++finished; });
    AsyncOperationExtension::StartRoutine(Tasks::Completed(), finish);
    EXPECT_EQ(finished, 1);

    // The routine waits 100 seconds but finishes within three frames, because the host resumes it
    // without honouring the wait. The stopped one never calls finish, so the total is 2 and not 3.
    AsyncOperationExtension::StartRoutine(WaitLong(), finish);
    AsyncOperationExtension::StopRoutine(AsyncOperationExtension::StartRoutine(WaitLong(), finish));
    RunFrames(3);
    EXPECT_EQ(finished, 2);
}

TEST(CustomGui, RemovesItselfFromReleaseBuilds)
{
    const Ref<CustomGUI> gui = CustomGUI::Instance();
    RunFrames();
    EXPECT_FALSE(gui);
}

TEST(CustomGui, ABurstOfTapsInItsCornerTogglesTheOverlay)
{
    // Has to be set before the overlay is created, or it would remove itself as in the test above.
    // Nothing here unsets it afterwards.
    setenv("TUNNELBREAK_DEBUG", "1", 1);
    SceneObject::Create("Gui").Add<CustomGUI>({.clicksRectMaxRelativePosition = {0.5f, 0.5f}});
    int passes = 0;
    CustomGUI::OnDebugGUI.Subscribe(Unowned([&] { ++passes; }));
    const auto isOpenAfterTaps = [&](int taps, Vec2 position) {
        for (int tap = 0; tap < taps; ++tap) {
            Input::PressFinger(0, position);
            Input::LiftFinger(0, position);
            RunFrames(3);
        }
        // Zeroed after the taps so that only the last frame counts: one or more passes in it mean
        // that the overlay is open.
        passes = 0;
        RunFrames();
        return passes > 0;
    };

    // The exact corner of the tap area, which still counts as inside; one unit further out does
    // not.
    const Vec2 border = Screen::Size() * 0.5f;
    EXPECT_FALSE(isOpenAfterTaps(5, border + Vec2(1)));
    EXPECT_TRUE(isOpenAfterTaps(5, border));
    // Five taps toggle. After opening, the count starts again, so four more change nothing and the
    // fifth closes the overlay.
    EXPECT_TRUE(isOpenAfterTaps(4, border));
    EXPECT_FALSE(isOpenAfterTaps(1, border));
    // The subscribed callback refers to the local passes, so it must be gone before the test
    // returns.
    CustomGUI::OnDebugGUI.Clear();
}

} // namespace
} // namespace framework::core

/*
 * Puts components, scenes and events through their lives and compares the resulting text with an
 * exact string in most tests. Probe and Listener append to one shared trace, frames or direct
 * calls make them fire, and TakeTrace hands the text over and empties it. An action stored in a
 * Probe runs inside the hook of that name, which lets a test change the tree in the middle of a
 * hook.
 */
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scenes.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace tests;

namespace {

std::string trace;

std::string TakeTrace()
{
    return std::exchange(trace, "");
}

/// Writes each hook to the trace, then does what the test asked of it.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook)
    {
        trace += fmt::format("{}.{} ", Name(), hook);
        // extract takes the action out of the map before it runs, so it fires once, and a hook set
        // off again from inside it finds nothing to repeat. The extracted node keeps the function
        // alive meanwhile.
        if (auto action = on.extract(hook))
            action.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

TemplatePtr Pair()
{
    return MakeTemplate("a", [](SceneObject& root) {
        root.Add<Probe>();
        root.AddChild("b").Add<Probe>();
        trace += "wired ";
    });
}

Probe& ChildProbe(SceneObject& pair)
{
    return *pair.GetTransform().Find("b")->GetObject().Get<Probe>();
}

TEST(Scene, HooksRunInOrderFromInstantiationToDestruction)
{
    const Ref<SceneObject> pair = &Pair()->Instantiate();
    EXPECT_EQ(TakeTrace(), "wired a.create a.enable b.create b.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late ");

    // At scale 0 the fixed hook drops out while update and late go on. Destroying twice counts
    // once, and the object lasts until the late hooks of the next frame have run.
    Time::SetScale(0);
    pair->Destroy();
    pair->Destroy();
    EXPECT_TRUE(pair);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(pair);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST(Scene, QuittingPausesFirstAndDisablesEverythingBeforeDestroying)
{
    SceneObject::Create("a").Add<Probe>();
    SceneObject::Create("b").Add<Probe>();
    TakeTrace();
    Engine::Shutdown();
    EXPECT_EQ(TakeTrace(), "a.pause b.pause a.quit b.quit a.disable b.disable a.destroy b.destroy ");
}

TEST(Scene, AThrowingHookIsLoggedAndTheFrameGoesOn)
{
    const LogCapture log;
    Pair()->Instantiate().Get<Probe>()->on["update"] = [] { Ref<Probe>()->SetEnabled(false); };
    RunFrames();
    EXPECT_TRUE(TakeTrace().ends_with("a.update b.update a.late b.late "));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(Scene, ReparentingInsideHooksLeavesEnableAndDisableBalanced)
{
    Transform& idle = SceneObject::Create("idle").GetTransform();
    idle.GetObject().SetActive(false);
    SceneObject& pair = Pair()->Instantiate(&idle);
    EXPECT_EQ(TakeTrace(), "wired ");

    // Sent straight back while it is being enabled: the child never wakes.
    pair.Get<Probe>()->on["enable"] = [&] { pair.GetTransform().SetParent(&idle); };
    pair.GetTransform().SetParent(nullptr);
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.disable ");

    // The child is taken out while its parent is being disabled: it never sleeps.
    pair.GetTransform().SetParent(nullptr);
    Probe& child = ChildProbe(pair);
    TakeTrace();
    pair.Get<Probe>()->on["disable"] = [&] { child.GetTransform().SetParent(nullptr); };
    pair.SetActive(false);
    EXPECT_EQ(TakeTrace(), "a.disable ");
    EXPECT_TRUE(child.IsActiveAndEnabled());
}

TEST(Scene, DestroyHooksMayReparentAndDestroyTheirOwnTree)
{
    SceneObject& pair = Pair()->Instantiate();
    const Ref<Probe> child = &ChildProbe(pair);
    const Ref<SceneObject> stranger = &SceneObject::Create("stranger");
    TakeTrace();
    // Runs while b is being destroyed: b leaves the tree, stranger joins it, and the tree is
    // destroyed from inside. The trace shows no hook twice, and stranger goes with its new parent.
    child->on["destroy"] = [&] {
        child->GetTransform().SetParent(nullptr);
        stranger->GetTransform().SetParent(&pair.GetTransform());
        pair.DestroyImmediate();
    };
    child->GetObject().DestroyImmediate();
    EXPECT_EQ(TakeTrace(), "b.disable b.destroy a.disable a.destroy ");
    RunFrames();
    EXPECT_FALSE(child);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST(Scene, AStaleHandleNeverMatchesALaterObjectAtTheSameAddress)
{
    // emplace destroys the old value and builds the new one in the same storage, so both handles
    // were made from one address and only the second may still resolve.
    std::optional<Trackable> slot;
    const Ref<Trackable> first = &slot.emplace();
    const Ref<Trackable> second = &slot.emplace();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), &*slot);
    EXPECT_THROW(first->IsAlive(), EmptyRefError);
}

TEST(Scene, ReparentingKeepsTheWorldPoseAndScaleZeroGivesNoNaN)
{
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is (4, 0, 0) from the parent in the world. A turn of 90 degrees about y takes
    // local +z to +x, and scale 2 halves the distance, which gives (0, 0, 2).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.LossyScale(), Vec3(1)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);

    parent.SetLocalScale(Vec3(0));
    child.SetPosition({9, 9, 9});
    // At scale 0 each local position lands on the parent, so the child cannot reach (9, 9, 9).
    // Equality also rules out NaN, which equals nothing.
    EXPECT_EQ(child.Position(), parent.Position());
}

TEST(Scene, AdditiveScenesComeAndGoOnLaterFrames)
{
    Scenes::Register("Extra", [](SceneObject& root) { root.Add<Probe>(); });
    const Task<SceneId> load = Scenes::LoadAdditive("Extra");
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    const Task<> unload = Scenes::Unload(load.Result());
    EXPECT_NE(SceneObject::Find("Extra"), nullptr);
    RunFrames();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_EQ(SceneObject::Find("Extra"), nullptr);
}

struct Listener : Trackable {
    Event<int> OnPing;
    std::string name;

    explicit Listener(std::string name) : name(std::move(name)) {}
    void Hear(int value) { trace += fmt::format("{}{} ", name, value); }
};

TEST(Event, RaisesOverASnapshotAndRemovesOneDuplicateAtATime)
{
    Event<int> event;
    Listener a("a"), b("b");
    event.Subscribe(&a, [&](int) {
        event.UnsubscribeAll(&a);
        event.Unsubscribe(&b, &Listener::Hear);
    });
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    // Raise(1) works from the list as it was and gives b1 a1 b1, though the first handler has just
    // removed a's two entries and one of b's. The b entry left over gives b2.
    event.Raise(1);
    event.Unsubscribe(&a, &Listener::Hear);
    event.Raise(2);
    EXPECT_EQ(TakeTrace(), "b1 a1 b1 b2 ");
}

TEST(Event, AHandlerMayDestroyItsOwnerAndTheEventMidRaise)
{
    auto doomed = std::make_unique<Listener>("doomed");
    Listener survivor("survivor");
    // Destroys the owner and the very event being raised. The second handler has lost its owner
    // and is skipped, while survivor is still called by the raise under way.
    doomed->OnPing.Subscribe(doomed.get(), [&](int) { doomed.reset(); });
    doomed->OnPing.Subscribe(doomed.get(), &Listener::Hear);
    doomed->OnPing.Subscribe(&survivor, &Listener::Hear);
    doomed->OnPing.Raise(1);
    EXPECT_EQ(TakeTrace(), "survivor1 ");
}

} // namespace

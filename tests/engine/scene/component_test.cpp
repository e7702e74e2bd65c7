/*
 * Checks when components receive their callbacks and what survives when objects end in the middle
 * of them. Probe writes each callback into the shared list of calls as "object.Callback", then
 * runs the action a test has stored under that name, which may destroy the probe itself. Tests
 * create probes, step frames and compare the list, emptying it between phases so that each
 * comparison covers one phase only. Routines, delayed calls and tasks report through the same Note
 * method, so their place in the frame shows in the same list.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/base/scheduler.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all probes, so that the order between objects is recorded too; the fixture clears it
// before each test.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// Records its callbacks as "object.Callback", and runs what a test has hung on them.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> on;

    // Invoke and InvokeRepeating look methods up by name, so "Ring" has to be registered here.
    static void Describe(Fields<Probe>& fields) { fields.AddMethod("Ring", &Probe::Ring); }

    // The call is recorded before the action runs, so it stays in the list even if the action ends
    // the probe.
    void Note(const std::string& callback) {
        calls.push_back(Owner().name + "." + callback);
        if (on.contains(callback)) on[callback]();
        touched = GetTransform().ChildCount();  // `this` must have outlived whatever that did
    }

    // The note is taken by value because the coroutine reads it after the caller's argument is
    // gone.
    Routine NoteAfter(Wait wait, std::string note) {
        co_yield wait;
        Note(note);
    }

    // The task can resume after its probe has been destroyed, so it asks before noting anything.
    Task<> NoteNextFrame() {
        co_await NextFrame();
        if (!IsDestroyed()) Note("Task");
    }

private:
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void OnStarted() override { Note("Started"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("Late"); }
    void OnGui() override { Note("Gui"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }
    void Ring() { Note("Ring"); }

    int touched = 0;
};

class ComponentTest : public EngineTest {
protected:
    ComponentTest() { calls.clear(); }

    static int Count(const std::string& call) {
        return std::count(calls.begin(), calls.end(), call);
    }

    // Started in the reverse of the order in which they run, so a passing order comes from the
    // frame and not from the order of starting.
    static void WaitInEveryWay(Probe& probe) {
        probe.StartRoutine(probe.NoteAfter(Wait::EndOfFrame(), "End"));
        probe.StartRoutine(probe.NoteAfter(Wait::Frame(), "Routine"));
        probe.Invoke("Ring", 0);
        probe.NoteNextFrame().Forget();
    }
};

TEST_F(ComponentTest, AFrameRunsInOrder) {
    const auto probe = Spawn<Probe>("a");
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Created", "a.Enabled"));

    WaitInEveryWay(*probe);
    // Destroying is deferred to the end of the frame, and asking twice must still give a single
    // "Destroyed".
    Destroy(probe->Owner());
    Destroy(probe->Owner());
    EXPECT_TRUE(probe);
    Step();

    EXPECT_THAT(TakeCalls(), ElementsAre("a.Task", "a.Started", "a.Frame", "a.Ring", "a.Routine",
                                         "a.Late", "a.Gui", "a.End", "a.Disabled", "a.Destroyed"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Enabled(), MissingObjectError);
}

TEST_F(ComponentTest, NothingIsCreatedUntilItsObjectIsActiveAndThenParentsComeFirst) {
    const auto parent = SceneObject::Create("p");
    parent->SetActive(false);
    parent->AddComponent<Probe>();
    SceneObject::Create("c", parent->GetTransform())->AddComponent<Probe>()->SetEnabled(false);
    // This second probe on "p" goes before it was ever created, so it must leave no callback at
    // all, not even "Destroyed".
    DestroyImmediate(parent->AddComponent<Probe>());
    Step();
    EXPECT_THAT(calls, IsEmpty());

    parent->SetActive(true);
    // The child's probe is disabled: it is created along with its object but gets no "Enabled",
    // and so no "Disabled" later.
    EXPECT_THAT(TakeCalls(), ElementsAre("p.Created", "p.Enabled", "c.Created"));
    DestroyImmediate(parent);
    EXPECT_THAT(TakeCalls(), ElementsAre("p.Disabled", "p.Destroyed", "c.Destroyed"));
}

TEST_F(ComponentTest, AnythingMayBeEndedFromInsideAnyCallback) {
    const std::map<std::string, std::function<void(Probe&)>> endings{
        {"component", [](Probe& probe) { DestroyImmediate(probe); }},
        {"object", [](Probe& probe) { DestroyImmediate(probe.Owner()); }},
        {"parent", [](Probe&) { DestroyImmediate(Scene::Roots().front()->Owner()); }},
        {"deferred", [](Probe& probe) { Destroy(probe.Owner()); }},
        {"deactivate", [](Probe& probe) { probe.Owner().SetActive(false); }},
    };
    // Pairs each callback with each ending, 12 by 5, and starts every pair from an empty scene.
    for (const std::string callback : {"Created", "Enabled", "Started", "Frame", "Late", "Gui",
                                       "Disabled", "Destroyed", "Task", "Routine", "End", "Ring"}) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(ending.first + " in " + callback);
            calls.clear();
            const auto parent = SceneObject::Create("p");
            // The action is hung on the probe in the setup function because "Created" runs before
            // AddComponent returns.
            const auto probe = SceneObject::Create("a", parent->GetTransform())
                                   ->AddComponent<Probe>([&](Probe& it) {
                                       it.on[callback] = [&] { ending.second(it); };
                                   });
            // The probe may already be gone or inactive here, as when it was ended in "Created" or
            // "Enabled".
            if (probe && probe->IsActiveAndEnabled()) WaitInEveryWay(*probe);
            Step(kFrame, 2);
            DestroyImmediate(parent);
            Step();

            EXPECT_GE(Count("a." + callback), 1);
            // Compared with each other and not with one, since a probe ended early may never have
            // been enabled.
            EXPECT_EQ(Count("a.Enabled"), Count("a.Disabled"));
            EXPECT_EQ(Count("a.Destroyed"), 1);
            EXPECT_EQ(calls.back(), "a.Destroyed");
            EXPECT_THAT(Scene::Roots(), IsEmpty());
        }
    }
}

TEST_F(ComponentTest, OneThatEndsAsItIsToldOfAChangeDoesNotHideItFromTheNext) {
    // Both components sit on one object, and the first removes itself while that object's
    // components are being told; the second must still get its turn.
    struct OneShot : Component {
        void OnChildrenChanged() override { DestroyImmediate(this); }
    };
    const auto first = Spawn<OneShot>();
    const auto second = first->Owner().AddComponent<OneShot>();
    SceneObject::Create("Child", first->GetTransform());
    EXPECT_FALSE(first || second);
}

TEST_F(ComponentTest, AnExceptionIsLoggedWithItsOriginAndTheFrameGoesOn) {
    // Using an empty reference throws inside the callback of "a"; "b" must still get its frame.
    Spawn<Probe>("a")->on["Frame"] = [] { Ref<Transform>()->ChildCount(); };
    Spawn<Probe>("b");
    Step();

    EXPECT_EQ(Count("b.Frame"), 1);
    const auto lines = log.Take("An empty reference to a Transform was used");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].trace, testing::HasSubstr("Engine::Frame::Run"));
}

TEST_F(ComponentTest, RoutinesAndDelayedCallsRunOnGameTime) {
    const auto probe = Spawn<Probe>("a");
    Time::SetScale(0.5f);
    probe->StartRoutine(probe->NoteAfter(Wait::Seconds(0.3f), "Routine"));
    probe->InvokeRepeating("Ring", 0.1f, 0.2f);
    // A disabled component keeps its routines and delayed calls; only deactivating the object ends
    // routines.
    probe->SetEnabled(false);

    // At half scale these two steps make 0.2 s of game time: past the ring at 0.1, short of the
    // routine at 0.3. The next step reaches 0.3, where both the routine and the second ring are
    // due.
    Step(0.2, 2);
    EXPECT_EQ(Count("a.Routine"), 0);
    EXPECT_EQ(Count("a.Ring"), 1);
    Step(0.2);
    EXPECT_EQ(Count("a.Routine"), 1);
    EXPECT_EQ(Count("a.Ring"), 2);

    probe->CancelInvoke("Ring");
    // Without the cancelling, this half second of game time would ring again at 0.5 and 0.7.
    Step(1);
    EXPECT_EQ(Count("a.Ring"), 2);
    EXPECT_THAT([&] { probe->Invoke("Rung", 1); }, ThrowsWith("no method \"Rung\""));
}

TEST_F(ComponentTest, DeactivatingEndsRoutinesButNotDelayedCalls) {
    const auto probe = Spawn<Probe>("a");
    const RoutineHandle routine = probe->StartRoutine(probe->NoteAfter(Wait::Frame(), "Routine"));
    probe->Invoke("Ring", 0);
    EXPECT_TRUE(routine);
    probe->Owner().SetActive(false);
    EXPECT_FALSE(routine);
    calls.clear();

    Step();
    EXPECT_THAT(calls, ElementsAre("a.Ring"));
    // An inactive object refuses a new routine: the handle comes back empty and an error is
    // logged.
    EXPECT_FALSE(probe->StartRoutine(probe->NoteAfter(Wait::Frame(), "Routine")));
    log.ExpectError("inactive");
}

TEST_F(ComponentTest, AWaitBegunLateInAFrameLastsIntoTheNext) {
    const auto probe = Spawn<Probe>("a");
    // "Started" runs before the point in the frame where routines and tasks would be seen to
    // finish, yet one-frame waits begun in it must last until the next frame. Only the wait for
    // the end of the frame is over in this one.
    probe->on["Started"] = [&] { WaitInEveryWay(*probe); };
    // "Again" has no action of its own, so the chain stops after one more round.
    probe->on["End"] = [&] { probe->StartRoutine(probe->NoteAfter(Wait::EndOfFrame(), "Again")); };

    Step();
    EXPECT_EQ(Count("a.End"), 1);
    EXPECT_EQ(Count("a.Routine") + Count("a.Task") + Count("a.Again"), 0);
    Step();
    EXPECT_EQ(Count("a.Routine") + Count("a.Task") + Count("a.Again"), 3);
}

TEST_F(ComponentTest, AnIdleFrameAllocatesNothing) {
    struct Idler : Component {
        Routine Idle(Wait wait) {
            while (true) co_yield wait;
        }
        void OnFrame() override {}
    };
    const auto idler = Spawn<Idler>();
    idler->StartRoutine(idler->Idle(Wait::Frame()));
    idler->StartRoutine(idler->Idle(Wait::EndOfFrame()));
    Delay(1'000'000).Forget();
    // Lets first-time allocations happen before counting starts, with two routines and a long
    // delay still pending.
    Step(kFrame, 3);

    EXPECT_EQ(AllocationsDuring([] { Step(kFrame, 10); }), 0u);
    // Shows that the counter does notice allocations, without which the zero above would prove
    // nothing.
    EXPECT_GT(AllocationsDuring([] { Spawn<Idler>(); }), 0u);
}

}  // namespace

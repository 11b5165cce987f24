/*
 * Pins down when a component's callbacks, routines and delayed calls run as objects are shown,
 * hidden, copied, destroyed and carried across scene loads. A Witness writes its create, start,
 * disable and destroy callbacks into one shared list, which the fixture clears and the tests drain
 * through TakeEvents. The frame counts rest on 60 frames to a second of game time, so half a
 * second is 30 steps.
 */
#include <gmock/gmock.h>

#include "support/world_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> events;

class Witness : public Component {
public:
    // These names are what scene files set as fields and what Call and CallAfter look up as
    // methods.
    static void Describe(TypeInfo<Witness>& type) {
        type.Field("peer", &Witness::peer).Field("hides", &Witness::hides).Field("keep", &Witness::keep);
        type.Method("Ring", &Witness::Ring).Method("Count", &Witness::Count);
    }
    void OnCreate() override {
        Note("create");
        if (hides) hides->Hide();
        if (keep) Owner().KeepAcrossScenes();
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override { ++frames; }
    void Ring() { ++rings; }
    Routine Count(float interval) {
        for (;;) {
            // Stops every routine started under this name, the running one too. Control still
            // passes on to the co_await below, and from there it is not resumed.
            if (++count == stopAt) StopRoutine("Count");
            co_await Seconds(interval);
        }
    }

    Handle<Witness> peer;
    Handle<SceneObject> hides;
    bool keep = false;
    // Count starts at 0 and is raised before it is compared, so a stopAt of -1 is not met.
    int frames = 0, rings = 0, count = 0, stopAt = -1;

private:
    void Note(std::string_view what) { events.push_back(fmt::format("{} {}", what, Owner().Name())); }
};

class SceneLifecycleTest : public WorldTest {
protected:
    SceneLifecycleTest() {
        // Comes before any scene is loaded, since a component that the world does not know is an
        // error in the file.
        GetWorld().Components().Add<Witness>();
        events.clear();
    }
    // Leaves the list empty, so each check sees just what happened since the last one.
    static std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    Witness& LoadOne() {
        LoadObjects("- {name: a, Witness: {}}");
        return At("a").Need<Witness>();
    }
};

TEST_F(SceneLifecycleTest, CallbacksRunInFileOrderAndWaitForHiddenObjects) {
    // Object a hides d from its own OnCreate although d comes later in the file, so the handles
    // must be bound before the first callback runs. Since d is then hidden before its turn, it
    // leaves no event at all.
    LoadObjects(R"(
- {name: a, Witness: {peer: /b/c, hides: /d}}
- {name: b, Witness: {}, children: [{name: c, active: false, Witness: {}}]}
- {name: d, Witness: {}})");
    EXPECT_EQ(At("a").Need<Witness>().peer.Get(), At("b/c").Get<Witness>());
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("create a", "create b", "start a", "start b"));

    At("b/c").Show();
    // Creation comes at once when the object is shown, but the start waits for the next step.
    EXPECT_THAT(TakeEvents(), ElementsAre("create c"));
    Step();
    At("b").Hide();
    Step(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("start c", "disable b", "disable c"));
    EXPECT_EQ(At("b/c").Need<Witness>().frames, 1);
    // The object was hidden through its parent; its own switch stays on.
    EXPECT_TRUE(At("b/c").IsActiveSelf());
}

TEST_F(SceneLifecycleTest, HandlesEmptyWhenTheEarliestDestructionComes) {
    const Handle<Witness> witness = LoadOne();
    At("a").Destroy(2);
    At("a").Destroy(0.5f);
    // The shorter delay wins over the one set first: half a second is 30 frames, so the object
    // outlives 29 and goes on the next.
    Step(29);
    EXPECT_TRUE(witness);
    Step();
    EXPECT_FALSE(witness);
    EXPECT_EQ(GetWorld().FindByType<Witness>(), nullptr);

    GetWorld().CreateObject("successor").Add<Witness>();
    EXPECT_FALSE(witness) << "a reused slot must not revive an old handle";
}

TEST_F(SceneLifecycleTest, OnlyKeptObjectsSurviveALoadAndAMissingSceneChangesNothing) {
    LoadObjects("- {name: a, Witness: {keep: true}}\n- {name: b, Witness: {}}");
    GetWorld().LoadScene("Nowhere");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Nowhere.yaml")));
    // Drops the events so far. That b can still be disabled and destroyed below shows that the
    // failed load left it alone.
    TakeEvents();

    LoadObjects("- {name: c}");
    // The list is exact, so the kept object must be neither disabled nor created again.
    EXPECT_THAT(TakeEvents(), ElementsAre("disable b", "destroy b"));
    EXPECT_TRUE(GetWorld().Find("/a"));
}

TEST_F(SceneLifecycleTest, RoutinesKeepGameTimeAndStopWhenHidden) {
    Witness& witness = LoadOne();
    witness.Call("Count", 0.5f);
    EXPECT_EQ(witness.count, 1) << "the first step runs inside the call";
    // One frame short of the interval. The 100 frames at a time scale of 0 add nothing, so the
    // single step after them completes the 30.
    Step(29);
    GetWorld().SetTimeScale(0);
    Step(100);
    EXPECT_EQ(witness.count, 1);
    GetWorld().SetTimeScale(1);
    Step();
    EXPECT_EQ(witness.count, 2);

    At("a").Hide();
    At("a").Show();
    // Long enough for three more counts if showing the object had brought its routine back.
    Step(100);
    EXPECT_EQ(witness.count, 2);
}

TEST_F(SceneLifecycleTest, ARoutineCanStopAllOfItsNameFromInside) {
    Witness& witness = LoadOne();
    witness.stopAt = 4;
    // The first step of each call runs at once and makes the count 3. The first routine to resume
    // makes it 4 and stops all three, so the other two never add theirs.
    for (int i = 0; i < 3; ++i) witness.Call("Count", 0);
    Step(10);
    EXPECT_EQ(witness.count, 4);
}

TEST_F(SceneLifecycleTest, TimedCallsGoOnWhileHiddenAndDieWithTheirOwner) {
    Witness& witness = LoadOne();
    witness.CallAfter("Ring", 0.1f);
    witness.CallAfter("NoSuchMethod", 1);  // It would log an error if it ran.
    At("a").Hide();
    // 0.1 seconds are 6 frames. With the 60 after the destruction the second call would have
    // fallen due, at one second.
    Step(6);
    EXPECT_EQ(witness.rings, 1);
    At("a").Destroy();
    Step(60);
}

TEST_F(SceneLifecycleTest, WhatIsMissingIsReportedOnceAndPlayGoesOn) {
    Witness& witness = LoadOne();
    for (int i = 0; i < 3; ++i) {
        // A missing object or component still gives back something that can be called, so the game
        // goes on. Three passes over the same gaps must leave one error for each gap, not three.
        witness.At("lid").Need<Witness>().Ring();
        witness.At("lid").Show();
        witness.peer->Ring();
        At("a").Send("Knock");
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/a has no object 'lid'"), HasSubstr("Witness is empty"),
                                          HasSubstr("method 'Knock'")));
    TakeEvents();
    Step();
    // Object a was created but had not been stepped, so its start is still to come. It must be the
    // only event, with none from whatever stood in for the missing parts.
    EXPECT_THAT(TakeEvents(), ElementsAre("start a"));
}

TEST_F(SceneLifecycleTest, ACopyRefersToItsOwnParts) {
    LoadObjects("- {name: a, Witness: {peer: b}, children: [{name: b, Witness: {}}]}");
    SceneObject& copy = GetWorld().Copy(At("a"), {.localPosition = Vec3(1, 2, 3)});
    // The peer is bound within the copied tree: it must be the copy's b and not the b of the
    // object copied from.
    EXPECT_EQ(&copy.Need<Witness>().peer->Owner(), copy.Find("b"));
    EXPECT_EQ(copy.At("b").Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace tide

/*
 * Attaches triggers to objects and reads back, through probes that record their names, which of
 * them fired and in what order. The tests move objects through their lifecycle, work their
 * controls, raise named events or run frames, then take the recorded names.
 * Nice::instance().events is the shared register of live triggers, and its size shows whether any
 * are left over or entered twice.
 */
#include "behaviour/triggers/LifecycleTriggers.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/Nice.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/LoopManager.h"
#include "support/BehaviourTest.h"

namespace QuilloTools {
namespace {

using namespace Events;

class TriggersTest : public BehaviourTest {
protected:
    /// One trigger of each kind, whose probe is named after it.
    Handle<GameObject> ShowTriggers(const std::string& kinds, const std::string& others = "") {
        // The `others` text goes in front of the list, so it has to end with a comma.
        return ShowWith(others + R"({"for": [)" + kinds + R"(], "kind": "On${it}", "do": [{"Probe": "${it} "}]})");
    }
};

TEST_F(TriggersTest, EachLifecycleKindFiresAtItsMoment) {
    const Handle<GameObject> object =
        ShowTriggers(R"("Destroy", "Deactivate", "Update", "Start", "Activate", "Awake", "PreWarm")");
    // The kinds are declared out of order, so this order comes from the lifecycle and not from the
    // component list.
    EXPECT_EQ(TakeNames(), "Awake PreWarm Activate Start Update ");
    EXPECT_EQ(Nice::instance().events.size(), 6u) << "OnAwake is entered only by pre-warming";
    for (const Handle<Event>& trigger : object->GetComponents<Event>())
        trigger->PreWarm(0);
    // Pre-warming adds only the missing OnAwake: 7 entries, not 13.
    EXPECT_EQ(Nice::instance().events.size(), 7u);

    object->SetActive(false);
    object->SetActive(true);
    object->DestroyNow();
    // No frame runs in between, so Update is absent; destroying an active object deactivates it
    // first.
    EXPECT_EQ(TakeNames(), "Deactivate Activate Deactivate Destroy ");
    EXPECT_TRUE(Nice::instance().events.empty());
}

TEST_F(TriggersTest, ALoopStartedAtDestructionDoesNotRunOn) {
    ShowWith(R"({"kind": "OnDestroy", "do": [{"Loop": [{"Probe": "L"}]}, {"Sequence": [{"Probe": "S"}]}]})")->Destroy();
    RunFor(1);
    EXPECT_EQ(TakeNames(), "S");
}

TEST_F(TriggersTest, ControlKindsFollowTheirOwnObjectsControlOrStaySilent) {
    ShowTriggers(R"("Toggle", "ToggleOn", "ToggleOff", "SliderValueChanged", "Click")",
                 R"({"kind": "Toggle", "isOn": true}, {"kind": "Slider"},)");
    // The toggle is already on, so raising its event with true brings no change and fires nothing.
    The<Toggle>("Subject").onValueChanged.Raise(true);
    EXPECT_EQ(TakeNames(), "");
    Tap("Subject");
    Tap("Subject");
    The<Slider>("Subject").setValue(0.5f);
    // Click stays silent because the object has no button.
    EXPECT_EQ(TakeNames(), "Toggle ToggleOff Toggle ToggleOn SliderValueChanged ");
}

TEST_F(TriggersTest, AnInactiveObjectHearsANamedEventFromPreWarmingToDestruction) {
    const Handle<GameObject> object = Spawn(R"({"active": false,
        "components": [{"kind": "OnCustomEvent", "eventType": "UI/OnBell", "do": [{"Probe": "B"}]}]})");
    EventManager::instance().Invoke("UI/OnBell");
    object->GetComponent<Event>()->PreWarm(0);
    EventManager::instance().Invoke("UI/OnBell");
    object->DestroyNow();
    EventManager::instance().Invoke("UI/OnBell");
    EXPECT_EQ(TakeNames(), "B");
}

TEST_F(TriggersTest, APeriodDoesNotDriftWithTheFrames) {
    m_FrameSeconds = 0.03;
    const double start = Time::time();
    const Handle<GameObject> object = ShowWith(R"({"kind": "OnPeriod", "frequency": 2.0, "do": [{"Probe": "P"}]})");
    RunFor(21);
    object->Destroy();
    RunFor(5);
    const std::vector<Run> runs = TakeRuns(start);
    ASSERT_EQ(runs.size(), 10u);
    // A period of 2 s takes 67 frames of 0.03 s, or 2.01 s. Counting each period from the last
    // firing would put the tenth at 20.1 s, outside the tolerance of one frame.
    EXPECT_NEAR(runs.back().time, 20, 0.031);
}

TEST_F(TriggersTest, OnlyTheFirstTapTriggerFiresAndItRestsBetweenFirings) {
    FrameLoop::On(FramePhase::BeforeFixedStep).Add([] { LoopManager::instance().LoopFixedUpdate(); });
    ShowWith(R"({"for": ["A", "B"], "kind": "OnTap", "do": [{"Probe": "${it}"}]})");
    RunFor(1);
    EXPECT_EQ(TakeNames(), "");
    Finger(TouchEvent::Kind::Down, {10, 10});
    RunFor(0.25);
    // B never fires, and a finger held for 0.25 s gives three firings, not one per frame.
    EXPECT_EQ(TakeNames(), "AAA");
}

TEST_F(TriggersTest, CodeListensThroughTheInvokerOfATriggerThatIsAddedOnDemand) {
    const Handle<GameObject> object = ShowWith("");
    int heard = 0;
    Event::OnEvent<OnDeactivate>(object)->Add([&](Event&) { ++heard; });
    // Asking again returns the same invoker, while a component that is not a trigger gives null.
    EXPECT_EQ(Event::OnEvent<OnDeactivate>(object), Event::OnEvent<OnDeactivate>(object));
    EXPECT_EQ(Event::OnEvent<CanvasGroup>(object), nullptr);
    object->SetActive(false);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace QuilloTools

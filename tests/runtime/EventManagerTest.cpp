/*
 * Checks how the event bus picks who hears an event: a registered trigger comes first, and the
 * predefined action in the events map runs only when there is none. A trigger may also be bound to
 * a receiver, which filters the calls made through InvokeReceiver.
 */
#include "runtime/events/EventManager.h"

#include "runtime/RuntimeTest.h"

namespace QuilloTools {
namespace {

using EventManagerTest = RuntimeTest;

TEST_F(EventManagerTest, AHandlerAddedDuringARaiseFirstRunsOnTheNext) {
    EventManager& bus = EventManager::instance();
    std::string calls;
    ListenerId first = 0;
    first = bus.Listen("Battle/OnHit", nullptr, [&](const EventArgs& args) {
        // The handler removes itself and adds another in the middle of the raise. The new one must
        // miss the value 1 and hear only the 2, hence "a1b2".
        bus.RegEvent("Battle/OnHit")->trigger.Remove(first);
        bus.Listen("Battle/OnHit", nullptr, [&](const EventArgs& later) { calls += "b" + later[0].ToString(); });
        calls += "a" + args[0].ToString();
    });

    bus.Invoke("Battle/OnHit", {1});
    bus.Invoke("Battle/OnHit", {2});
    EXPECT_EQ(calls, "a1b2");
}

TEST_F(EventManagerTest, EvenAnEmptyTriggerShadowsThePredefinedAction) {
    EventManager& bus = EventManager::instance();
    int pauses = 0;
    bus.events["Game/Pause"] = [&](const EventArgs&) { ++pauses; };

    bus.Invoke("Game/Pause");
    // A call with a receiver does not reach the predefined action, so the count stays at 1.
    bus.InvokeReceiver("Game/Pause", {});
    EXPECT_EQ(pauses, 1);
    bus.RegEvent("Game/Pause");
    bus.Invoke("Game/Pause");
    EXPECT_EQ(pauses, 1);
    bus.UnregEvent("Game/Pause");
    bus.Invoke("Game/Pause");
    EXPECT_EQ(pauses, 2);
}

TEST_F(EventManagerTest, ATriggerKeepsItsFirstReceiverAndPlaysOnlyForIt) {
    EventManager& bus = EventManager::instance();
    const Ref<EventManager::EventTrigger> trigger = bus.RegEvent("UI/OnTab", Value("left"));
    EXPECT_EQ(bus.RegEvent("UI/OnTab", Value("right")), trigger);
    std::string calls;
    trigger->trigger.Add([&](const auto&, const Value& receiver, const EventArgs&) { calls += receiver.ToString(); });

    bus.InvokeReceiver("UI/OnTab", Value("right"));
    EXPECT_EQ(calls, "");
    bus.InvokeReceiver("UI/OnTab", Value("left"));
    // An empty receiver matches as well, which gives the second "left".
    bus.InvokeReceiver("UI/OnTab", Value());
    EXPECT_EQ(calls, "leftleft");
}

} // namespace
} // namespace QuilloTools

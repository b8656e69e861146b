/*
 * Checks the lifetimes of the three sorts of singleton (plain object, component and settings
 * asset) and of two components built on them. The small classes below count or log what happens to
 * them: Service<int> is the shared counter, raised on construction, Init or Pause, and the tests
 * compare it with the number of calls they expect.
 */
#include "foundation/Singleton.h"

#include "engine/core/TypeBuilder.h"
#include "foundation/FoundationTest.h"
#include "foundation/Nice.h"
#include "foundation/ShowFps.h"
#include "foundation/SingletonScriptableObject.h"

namespace QuilloTools {

class Restarter : public Singleton<Restarter> {
public:
    int number = ++Service<int>();

private:
    // The instance must be in place before Init runs, or the first check would recurse. The first
    // object resets itself, has a second one made, then throws; the second passes through. The
    // singleton must end up as number 2.
    void Init() override {
        EXPECT_EQ(&instance(), this);
        if (number == 1) {
            Reset();
            instance();
            throw Error(fmt::format("number {}", number));
        }
    }
    void Destroy() override { throw Error("gone"); }
};

class Lamplighter : public SingletonMonoBehaviour<Lamplighter> {
    void Init() override { ++Service<int>(); }
};

class LampSettings : public SingletonScriptableObject<LampSettings> {
public:
    static void Describe(TypeBuilder<LampSettings>& type) { type.Field("glow", &LampSettings::glow); }

    int glow = 1;

private:
    void Init() override { glow *= 10; }
};

namespace {

using testing::ElementsAre;
using SingletonTest = FoundationTest;

TEST_F(SingletonTest, SurvivesBeingResetAndFailingInsideItsOwnInit) {
    EXPECT_FALSE(Restarter::Peek());
    Restarter& second = Restarter::instance();
    EXPECT_EQ(second.number, 2);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("QuilloTools::Restarter====number 1"));
    // Destroy ran once, for the first object, and what it threw was logged without stopping the
    // reset.
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("gone"));

    second.Reset();
    EXPECT_EQ(Restarter::instance().number, 3);
    // The reset object can still be read through the old reference.
    EXPECT_EQ(second.number, 2);
}

TEST_F(SingletonTest, AComponentIsMadeOnDemandOustsItsDuplicatesAndIsReplacedOnceDestroyed) {
    EXPECT_EQ(Lamplighter::instance().name(), "Lamplighter");
    const Handle<GameObject> duplicate = GameObject::Create("Duplicate");
    duplicate->AddComponent<Lamplighter>();
    // The duplicate goes within the frames run here. The counter stays at 1, so its Init never
    // ran.
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Service<int>(), 1);

    Lamplighter::instance().gameObject().DestroyNow();
    EXPECT_FALSE(Lamplighter::Peek());
    // With the place empty, an added component takes it and runs Init at once, before anyone asks
    // for the instance.
    GameObject::Create("Placed")->AddComponent<Lamplighter>();
    EXPECT_EQ(Service<int>(), 2);
    EXPECT_EQ(Lamplighter::instance().name(), "Placed");
}

TEST_F(SingletonTest, SettingsAreLoadedByTypeNameAndInitialisedOnce) {
    Register<LampSettings, Asset>("LampSettings");
    AddContent("configs/LampSettings.asset.json", R"({"kind": "LampSettings", "glow": 3})");
    // The second access must not run Init again: 3 * 10 = 30, where a repeat would give 300.
    LampSettings::instance();
    EXPECT_EQ(LampSettings::instance().glow, 30);
}

TEST_F(SingletonTest, MissingSettingsHaveTheirDefaults) {
    AddContent("configs/other.json", "[]");
    EXPECT_EQ(LampSettings::instance().glow, 10);
}

TEST_F(SingletonTest, NiceSumsAndPausesItsLiveEvents) {
    struct Event : Object, IPlayable {
        float duration() const override { return 1.5f; }
        void Enter() override {}
        void Execute() override {}
        void Exit() override {}
        void Pause() override { ++Service<int>(); }
        void Resume() override {}
    };
    Event events[2];
    // Nothing keeps the middle event alive after this statement, so it must be skipped: two
    // pauses, and 1.5 + 1.5 = 3.
    Nice::instance().events = {&events[0], Make<Event>(), &events[1]};
    Nice::instance().Pause();
    EXPECT_EQ(Service<int>(), 2);
    EXPECT_EQ(Nice::instance().duration(), 3);
    EXPECT_TRUE(Nice::instance().gameObject().isKeptAcrossScenes());
}

TEST_F(SingletonTest, ShowFpsAveragesOverItsInterval) {
    // 31 frames take 0.51 seconds together, and 31 / 0.51 = 60.78.
    m_FrameSeconds = 0.51 / 31;
    ShowFps::instance();
    RunFrames(31);
    EXPECT_EQ(ShowFps::instance().label(), "FPS:60.78");
}

} // namespace
} // namespace QuilloTools

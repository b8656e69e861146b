/*
 * Follows scene changes from the request to the callback: the loading scene comes up, the target
 * loads behind its screen, is pre-warmed in slices, and only then is the screen removed and the
 * callback run. The fixture writes tiny scenes as JSON, starts in Welcome and moves on with GoTo,
 * while RunFor advances time to the moment to be checked. Further tests cover what happens around
 * a change: failures, interruptions, panels, the camera fit, additive loads and skeletons in
 * hidden panels.
 */
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/RuntimeTest.h"
#include "runtime/assets/AssetBundleLoadOperation.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/scenes/IPreWarm.h"
#include "runtime/scenes/SceneManager.h"
#include "runtime/ui/UIManager.h"

namespace QuilloTools {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

// Notes when each slice of pre-warming reaches it, and can be told by its "fails" field to throw
// in the first one.
class WarmProbe : public Component, public IPreWarm {
public:
    static void Describe(TypeBuilder<WarmProbe>& type) { type.Field("fails", &WarmProbe::m_Fails); }

    void PreWarm(int) override {
        // The component must stay disabled while it is pre-warmed; the tests find it enabled once
        // the change is complete.
        EXPECT_FALSE(enabled());
        sliceTimes.push_back(Time::realtimeSinceStartup());
        // The time is noted before the throw, so a size of 1 means the first slice, and the failed
        // slice is counted too.
        if (m_Fails && sliceTimes.size() == 1)
            throw RangeError("cold feet");
    }

    std::vector<double> sliceTimes;

private:
    bool m_Fails = false;
};

class SceneChangeTest : public RuntimeTest {
protected:
    SceneChangeTest() {
        // The type has to be registered before a scene that names it is loaded.
        Register<WarmProbe, Component, IPreWarm>("WarmProbe");
        // Replaces the loading time of 0 written by the base class, so that the loading screen
        // stays long enough to be seen.
        SetLoadingTime("0.5");
        AddScene("Welcome", "");
        AddScene("Loading", R"({"name": "Screen", "components": [{"kind": "LoadingScene"}]})");
    }

    void AddScene(const std::string& name, const std::string& objects) {
        AddContent(name + "/" + name + ".scene.json", R"({"objects": [)" + objects + "]}");
    }

    // The extra fields are pasted in right after the kind, so they must begin with a comma. The
    // null in the list stands for an empty slot, which the pass has to skip.
    void AddWarmScene(const std::string& name, const std::string& probeFields = "") {
        AddScene(name, R"({"name": "Probe", "components": [{"kind": "WarmProbe")" + probeFields + R"(}]},
            {"name": "Warm", "components": [{"kind": "PreWarmSystem", "iPreWarms": [null, "Probe"]}]})");
    }

    void StartInWelcome() {
        MainManager::instance();
        scenes().LoadSceneSync("Welcome");
        RunFrames();
    }

    void GoTo(const std::string& name) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        scenes().LoadSceneViaLoadingScene(name, [this, name] { m_Completed.push_back(name); });
    }

    static SceneManager& scenes() { return SceneManager::instance(); }

    std::vector<std::string> m_Completed;
};

TEST_F(SceneChangeTest, EachChangeShowsTheLoadingScreenUntilTheSceneIsPreWarmed) {
    AddWarmScene("Menu");
    AddWarmScene("Stage");
    StartInWelcome();

    for (const std::string target : {"Menu", "Stage", "Menu"}) {
        m_Completed.clear();
        GoTo(target);
        RunFor(0.5);
        EXPECT_EQ(scenes().sceneName(), "Loading");
        // At 1.05 seconds the target is already the active scene, but the screen still covers it
        // and the callback waits for the pre-warming to end.
        RunFor(0.55);
        EXPECT_EQ(scenes().sceneName(), target);
        EXPECT_TRUE(World::Find("Screen"));
        EXPECT_TRUE(m_Completed.empty());

        RunFor(0.2);
        EXPECT_THAT(m_Completed, ElementsAre(target));
        EXPECT_FALSE(World::Find("Screen") || World::Find("Warm") || scenes().isLoading());
        const Handle<WarmProbe> probe = World::FindComponent<WarmProbe>();
        EXPECT_TRUE(probe->isActiveAndEnabled());
        const double first = probe->sliceTimes.at(0);
        // Three slices, 0.2 seconds apart. The tolerance nearly doubles for the third because the
        // delays of both waits add up.
        EXPECT_THAT(probe->sliceTimes,
                    ElementsAre(first, DoubleNear(first + 0.2, 0.011), DoubleNear(first + 0.4, 0.021)));
    }
}

TEST_F(SceneChangeTest, AMissingOrDamagedSceneLeadsBackWithoutTheCallback) {
    // The scene file exists but names an unknown component kind, so this change fails while
    // loading, whereas "Nowhere" has no file at all.
    AddScene("Torn", R"({"components": [{"kind": "Nonsense"}]})");
    StartInWelcome();

    for (const std::string target : {"Nowhere", "Torn"}) {
        GoTo(target);
        RunFor(1);
        EXPECT_EQ(scenes().sceneName(), "Welcome");
        EXPECT_FALSE(World::Find("Screen") || scenes().isLoading());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(target)));
    }
    EXPECT_TRUE(m_Completed.empty());
}

TEST_F(SceneChangeTest, AFailingPreWarmDoesNotStopThePass) {
    AddWarmScene("Menu", R"(, "fails": true)");
    StartInWelcome();
    GoTo("Menu");
    RunFor(1.3);

    EXPECT_THAT(m_Completed, ElementsAre("Menu"));
    // The slice that threw is followed by the other two, and the error is logged once.
    EXPECT_EQ(World::FindComponent<WarmProbe>()->sliceTimes.size(), 3u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cold feet")));
}

TEST_F(SceneChangeTest, AChangeUnderWayGivesWayToANewOne) {
    AddWarmScene("Menu");
    AddScene("Stage", "");
    StartInWelcome();

    // The moments run from the same frame, through the loading screen and both sides of its 0.5
    // seconds, to well after it. Whatever stage the first change has reached, its callback must
    // not run and no screen may be left behind.
    for (const double after : {0.0, 0.01, 0.02, 0.3, 0.51, 0.52, 0.8}) {
        m_Completed.clear();
        GoTo("Menu");
        RunFor(after);
        GoTo("Stage");
        RunFor(2);
        EXPECT_THAT(m_Completed, ElementsAre("Stage")) << after;
        EXPECT_EQ(scenes().sceneName(), "Stage");
        EXPECT_FALSE(World::Find("Screen"));
    }
}

TEST_F(SceneChangeTest, PanelsAreCollectedAndTheViewIsFittedAtEachChange) {
    AddScene("Menu", R"({"name": "Camera", "components": [{"kind": "Camera", "orthographicSize": 3.6}]},
        {"name": "UI", "rect": {}, "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}], "children": [
            {"name": "Back", "tag": "Panel"},
            {"name": "Front", "tag": "Panel", "children": [{"name": "Inner", "tag": "Panel"}]},
            {"name": "Hidden", "tag": "Panel", "active": false}]})");
    std::string resolution;
    Service<RuntimeSeams>().activeOption = [&](std::string_view, std::string_view option) { resolution = option; };
    Service<Screen>().Resize(1024, 768);
    StartInWelcome();
    GoTo("Menu");
    RunFor(1);

    EXPECT_EQ(resolution, "4:3");
    // At 4:3 a height of 7.2 shows only 7.2 x 4/3 = 9.6 units across, so the view is widened to
    // the full 12.8.
    EXPECT_FLOAT_EQ(Camera::main()->viewSize().x, 12.8f);
    UIManager& panels = UIManager::instance();
    EXPECT_TRUE(panels["Hidden"]);
    // Front is the last active panel at the outer level; neither the nested Inner nor the inactive
    // Hidden counts as the top.
    EXPECT_EQ(panels.top(), panels["Front"]);
    for (const char* name : {"Front", "Back", "Front"})
        panels.Push(panels[name]);
    // With Front hidden, peek has to pass over it and give the panel pushed before it.
    panels["Front"]->SetActive(false);
    EXPECT_EQ(panels.peek(), panels["Back"]);

    GoTo("Welcome");
    RunFor(1);
    EXPECT_FALSE(panels["Back"]);
}

// The canvas's 1280 x 720 is 12.8 x 7.2 units: a camera 8 units high shows all 12.8 down to an aspect of 1.6.
TEST_F(SceneChangeTest, TheCameraIsWidenedOnlyWhereItWouldCutTheReferenceWidth) {
    AddScene("Menu", R"({"name": "Camera", "components": [{"kind": "Camera", "orthographicSize": 4}]},
        {"name": "UI", "rect": {}, "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}]})");
    StartInWelcome();
    // At 1024 x 768 the 8 units would show 10.67 across, less than 12.8, so the height grows by
    // the ratio of 16:9 to 4:3: 8 x 4/3 = 10.67. At 1280 x 768 they show 13.33, so nothing
    // changes.
    const struct {
        int width;
        int height;
        float viewHeight;
    } cases[] = {{1024, 768, 10.666667f}, {1280, 768, 8}, {1280, 720, 8}, {1560, 720, 8}};
    for (const auto& [width, height, viewHeight] : cases) {
        Service<Screen>().Resize(width, height);
        GoTo("Menu");
        RunFor(1);
        EXPECT_FLOAT_EQ(Camera::main()->viewSize().y, viewHeight) << width << " x " << height;
        // The view is fitted when a scene is entered, so the test leaves Menu before trying the
        // next size.
        GoTo("Welcome");
        RunFor(1);
    }
}

TEST_F(SceneChangeTest, AnAdditiveLoadKeepsTheActiveScene) {
    AddScene("Rain", R"({"name": "Drops"})");
    AddScene("Wind", R"({"name": "Leaves"})");
    StartInWelcome();
    AssetBundleManager::instance().LoadLevelByName("Rain", LoadSceneMode::Additive);
    const auto wind = AssetBundleManager::instance().LoadLevelAsyncByName("Wind", LoadSceneMode::Additive);
    // The first load is done directly and the second in the background, so only the second needs
    // these frames.
    RunFrames(3);
    EXPECT_TRUE(wind->GetLoadRequest()->isDone);
    EXPECT_TRUE(World::Find("Drops") && World::Find("Leaves"));
    EXPECT_EQ(scenes().sceneName(), "Welcome");
}

TEST_F(SceneChangeTest, AHiddenPanelWithASkeletonIsActiveButUnseenForTwoFrames) {
    AddScene("Menu", R"({"name": "UI", "children": [{"name": "Panel", "active": false, "children": [{"name": "Cast",
        "components": [{"kind": "SkeletonAnimation", "data": {"bones": [{"name": "root"}]}}, {"kind": "SkeletonRenderer"},
                       {"kind": "Animator", "states": {"idle": {}}}, {"kind": "SkeletonAnimator"}]}]}]})");
    StartInWelcome();
    scenes().LoadSceneSync("Menu");
    // For these two frames the panel is switched on, although the scene has it inactive, and its
    // picture is disabled so that nothing shows.
    RunFrames(2);
    const Handle<GameObject> panel = World::Find("Panel");
    const Handle<Renderer> picture = panel->GetComponentInChildren<Renderer>();
    EXPECT_FALSE(picture->enabled());

    RunFrames();
    // Both are put back together: the panel is inactive again, and the picture is enabled for when
    // the panel is next shown.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(picture->enabled());
}

} // namespace
} // namespace QuilloTools

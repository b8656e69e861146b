/*
 * Puts behaviour actions written as JSON on a staged subject, runs them and reads the outcome from
 * the components they act on. Stage takes the actions, then the subject's own components, then
 * other objects that the actions reach by name, while "." stands for the subject itself. Fire
 * starts a run, FireWith does so with a number that the actions read as a variable, and Play with
 * a wait lets time pass. The<T>() reads a component of the subject or, given a name, of another
 * object.
 */
#include <set>

#include "behaviour/actions/CreateOne.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/variables/VariableBehaviour.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/events/EventManager.h"
#include "support/BehaviourGameTest.h"

namespace QuilloTools {
namespace {

using ActionsTest = GameLogic::BehaviourGameTest;

TEST_F(ActionsTest, SetTextFillsItsTemplateAndFallsBackToTheFirstText) {
    // Only %s takes a value from datas: the percent sign in "50% off" and the one at the end of
    // "%s%" stay as they are.
    const struct {
        std::string fields;
        std::string expected;
    } cases[] = {
        {R"("value": "Score %s / %s", "datas": [10, 20.5])", "Score 10 / 20.5"},
        {R"("value": "50% off %s", "datas": ["X"])", "50% off X"},
        {R"("value": "%s%", "datas": [98])", "98%"},
        {R"("value": "Score %s / %s", "datas": [10, ""])", "first"},
        {R"("value": "Total: %s", "datas": [7], "duration": 1)", "Total: 7"},
        {R"("value": "Hello")", "Hello"},
    };
    for (const auto& [fields, expected] : cases) {
        Stage(R"({"SetText": ".", )" + fields + "}", R"({"kind": "Text", "text": "first"})");
        EXPECT_EQ(The<Text>().text(), expected) << fields;
    }
}

TEST_F(ActionsTest, ACountUpTurnsToANewValueFromTheNumberShown) {
    Stage(R"({"SetText": ".", "datas": [{"variable": "."}], "duration": 1})", R"({"kind": "Text", "text": "0"})");
    const auto shown = [this] { return std::stoi(The<Text>().text()); };
    FireWith(1000);
    Play("wait 0.5");
    EXPECT_NEAR(shown(), 500, 30);
    FireWith(2500);
    Play("wait 0.5");
    // The second count sets out from the 500 or so on show, not from 0 or 1000: 500 + (2500 - 500)
    // / 2 = 1500 after half its second. It covers 2000 a second instead of 1000, so the same slip
    // in time needs twice the tolerance.
    EXPECT_NEAR(shown(), 1500, 60);
    Trigger().Pause();
    Play("wait 1");
    EXPECT_NEAR(shown(), 1500, 60);
    Trigger().Resume();
    // The pause used up none of the count's time: 0.5 s are left, which this wait covers.
    Play("wait 1");
    EXPECT_EQ(shown(), 2500);
}

TEST_F(ActionsTest, AComboCounterEntersAtTenAndLeavesWithItsLastNumber) {
    const std::string animator = R"({"kind": "Animator", "states": {"Rest": {},
        "In": {"length": 0.2, "next": "Idle"}, "Idle": {"length": 1, "loop": true}, "Out": {"length": 0.2}}})";
    Stage(R"({"Counter": {"variable": "."}, "states": [{"range": [10, 9999], "txtObj": "Number",
                "txtAnim": {"animator": "Number", "inName": "In", "outName": "Out"},
                "otherAnim": {"animator": "Plate", "inName": "In", "standbyName": "Idle", "outName": "Out"}}]})",
          "",
          R"({"name": "Plate", "components": [)" + animator + R"(]},
             {"name": "Number", "components": [{"kind": "Text"}, )" +
              animator + "]}");
    const auto look = [this](int combo, std::string seconds) -> std::string {
        FireWith(combo);
        Play("wait " + seconds);
        if (!Named("Number")->activeSelf() && !Named("Plate")->activeSelf())
            return "hidden";
        return fmt::format("{} {} {}", The<Text>("Number").text(), The<Animator>("Number").GetCurrentStateInfo().name,
                           The<Animator>("Plate").GetCurrentStateInfo().name);
    };
    EXPECT_EQ(look(9, "0.1"), "hidden");
    EXPECT_EQ(look(10, "0.1"), "10 In In");
    Play("wait 0.3");
    // In lasts 0.2 s, so by now both animators stand in Idle. A new number within the range sends
    // Number through In again, while Plate keeps its standby.
    EXPECT_EQ(look(37, "0.1"), "37 In Idle");
    EXPECT_EQ(look(0, "0.1"), "37 Out Out");
    // 0.4 s after the 0 the Out state, 0.2 s long, is over, yet both objects are still expected to
    // be on. Only after the next number out of range are they found hidden.
    EXPECT_EQ(look(1, "0.3"), "37 Out Out");
    EXPECT_EQ(look(2, "0.1"), "hidden");
}

TEST_F(ActionsTest, ASliderRunsItsLapsAtAnEvenPace) {
    Stage(R"({"SetSliderValue": ".", "percent": 2.5, "duration": 5})", R"({"kind": "Slider", "value": 0.4})");
    Fire();
    // The pace is 2.5 laps / 5 s = 0.5 a second, whatever the start. From 0.4 the run passes 0.9,
    // 1.4, 1.9 and 2.4, shown without their whole laps, and gets to 2.5 after 4.2 s, so the last
    // second ends on 0.5.
    for (const float expected : {0.9f, 0.4f, 0.9f, 0.4f, 0.5f}) {
        Play("wait 1");
        EXPECT_NEAR(The<Slider>().value(), expected, 0.03f);
    }
}

TEST_F(ActionsTest, ASliderRunsAnyNumberOfLapsAtTheCostOfAFew) {
    // Two million laps in a second: thousands end in each frame, which shows one of those ends.
    Stage(R"({"SetSliderValue": ".", "percent": 2000000.5, "duration": 1})", R"({"kind": "Slider"})");
    int changes = 0;
    The<Slider>().onValueChanged.Add([&](float) { ++changes; });
    Fire();
    Play("wait 0.5");
    EXPECT_LE(changes, 3 * 36) << "at most the end of a lap and the next one's start, a frame";
    Play("wait 0.6");
    // 2000000.5 fits a float exactly, so its fraction survives and the final value can be compared
    // without a tolerance.
    EXPECT_EQ(The<Slider>().value(), 0.5f);

    // Laps without end show the goal at once, as far as the slider reaches.
    Stage(R"({"SetSliderValue": ".", "percent": {"variable": "Goal"}, "duration": 1})", R"({"kind": "Slider"})",
          R"({"name": "Goal", "components": [{"kind": "VariableBehaviour", "variable": 0.5}]})");
    // JSON has no number for infinity, so the goal is set on the variable after staging and before
    // the run.
    The<VariableBehaviour>("Goal").setResult(std::numeric_limits<float>::infinity());
    Fire();
    EXPECT_EQ(The<Slider>().value(), 1);
}

TEST_F(ActionsTest, ASliderEndsOnItsGoalWhereverItsCurveEnds) {
    Stage(R"({"SetSliderValue": ".", "percent": 0.8, "duration": 1, "curve": {"curve": [[0, 0], [1, 0.5]]}})",
          R"({"kind": "Slider"})");
    Fire();
    Play("wait 1.1");
    // The curve stops at 0.5, which alone would leave the slider at 0.8 * 0.5 = 0.4. Once the
    // duration is over, the goal itself counts.
    EXPECT_EQ(The<Slider>().value(), 0.8f);
}

TEST_F(ActionsTest, FadesAndColoursReachTheirGoals) {
    Stage(R"({"FadeIn": ".", "duration": 1}, {"FadeOut": "Lamp", "to": 0.25, "duration": 0.5},
             {"ChangeColor": ".", "color": "#ff0000"},
             {"kind": "ChangeColor", "renderer": "Lamp", "path": "Material/_Color", "color": "#0000ff"})",
          R"({"kind": "Image"})", R"({"name": "Lamp", "position": 0, "components": [{"kind": "SpriteRenderer"}]})");
    const Ref<Material> shared = Material::Create();
    The<Renderer>("Lamp").setSharedMaterial(shared);
    Fire();
    Play("wait 0.5");
    EXPECT_NEAR(The<CanvasGroup>().alpha(), 0.5f, 0.05f);
    Fire();
    Play("wait 1.1");
    EXPECT_EQ(The<CanvasGroup>().alpha(), 1);
    EXPECT_EQ(The<CanvasGroup>("Lamp").alpha(), 0.25f);
    EXPECT_EQ(The<Image>().color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(The<Renderer>("Lamp").sharedMaterial()->GetColor("_Color"), (Color{0, 0, 1, 1}));
    // The colour shows in the material the renderer holds now, but not in the one handed to it
    // above. Lamp thus has a material of its own, and other users of the shared one keep their
    // look.
    EXPECT_FALSE(shared->HasProperty("_Color"));
}

TEST_F(ActionsTest, SwitchesWorkOnObjectsComponentsAndToggles) {
    const std::string children = R"({"name": "A", "components": [{"kind": "Image"}]}, {"name": "B", "active": false})";
    const struct {
        std::string actions;
        std::string expected; // Whether A, its image and B are on.
    } cases[] = {
        {R"({"Deactivate": "A"}, {"Activate": {"object": "B"}}, {"Activate": 5})", "011"},
        {R"({"SetActive": "A:Image", "isActive": false}, {"Comment": "why"}, {"LoadScene": null})", "100"},
        {R"({"ToggleGameObjectActivation": "A", "toggle": "."})", "010"},
        {R"({"ToggleGameObjectActivation": "B", "toggle": "."}, {"SetToggleOn": "."})", "111"},
        {R"({"ToggleGameObjectActivation": "A", "toggle": "."}, {"SetToggle": ".", "isOn": true})", "110"},
        {R"({"ToggleGameObjectActivation": "A", "toggle": "."}, {"SetToggleOn": "."}, {"SetToggleOff": "."})", "010"},
    };
    for (const auto& [actions, expected] : cases) {
        Stage(actions, R"({"kind": "Toggle"})", children);
        Fire();
        // Each flag is the object's or component's own, so A's image still counts as 1 when A is
        // off. Where a row binds an object to the toggle and switches the toggle afterwards, it
        // shows that the object follows later changes too.
        EXPECT_EQ(
            fmt::format("{:d}{:d}{:d}", Named("A")->activeSelf(), The<Image>("A").enabled(), Named("B")->activeSelf()),
            expected)
            << actions;
    }
}

TEST_F(ActionsTest, VariablesAreConvertedAndPredefinedActionsBeatHandlers) {
    Stage(R"({"SetVariable": {"variable": "."}, "to": "12"},
             {"SetFunction": "Test/Both", "params": [{"variable": "."}]}, {"SetFunction": "Test/Raised"},
             {"SetFunction": {"script": ".", "steps": [{"type": "Slider", "member": "value", "params": [0.5]}]}},
             {"OpenUrl": "https://example.org/a;b"}, {"SetVariable": {"variable": "."}, "to": "twelve"})",
          R"({"kind": "Slider"})");
    std::vector<Value> calls;
    EventManager& bus = EventManager::instance();
    // Test/Both has an action in the events map as well as a listener, and the action alone is to
    // run: "handler" must not turn up in calls.
    bus.events["Test/Both"] = [&](const EventArgs& args) { calls.push_back(args.at(0)); };
    bus.Listen("Test/Both", nullptr, [&](const EventArgs&) { calls.push_back("handler"); });
    bus.Listen("Test/Raised", nullptr, [&](const EventArgs&) { calls.push_back("raised"); });
    host().onAddressOpened.Add([&](const std::string& address) { calls.push_back(address); });
    Fire();
    EXPECT_TRUE(calls == (std::vector<Value>{12, "raised", "https://example.org/a;b"}));
    EXPECT_EQ(The<Slider>().value(), 0.5f);
    // The one error comes from "twelve", which can't be converted as "12" was. That action stands
    // last in the list, behind everything whose effect is checked above.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ActionsTest, SoundsPlayAtTheirVolumeAndLastAsLongAsTheirClips) {
    Play("wait 1"); // The title's music fades in.
    Stage(R"({"SetVolume": "Sfx", "volume": 0.25}, {"SetVolume": "BGM", "volume": 0.5, "duration": 0.05},
             {"PlayMusic": "calibration_music"},
             {"Sequence": [{"PlaySound": "sfx_victory"}, {"StopMusic": null}]})");
    AudioManager& audio = AudioManager::instance();
    const float length = Service<AssetStore>().Load<AudioClip>("sfx_victory")->length();
    Fire();
    // StopMusic stands behind the sound in a Sequence, so it has to wait until the clip ends: 0.1
    // s before that the music is still on, and 0.1 s after it the source has no clip left.
    Play(fmt::format("wait {}", length - 0.1f));
    EXPECT_TRUE(audio.bgm()->isPlaying());
    EXPECT_EQ(audio.bgm()->volume(), 0.5f);
    Play("wait 0.2");
    EXPECT_FALSE(audio.bgm()->clip());
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(audio.PlayOneShot("sfx_tick")->volume(), 0.25f);
}

TEST_F(ActionsTest, CreateOneShowsAnEntryAsWhatItNames) {
    Stage(R"({"CreateOne": "Title", "path": "ALBUM1.json", "jsonKey": "name"},
             {"CreateOne": "Cover", "path": "ALBUM1.json", "jsonKey": "cover"},
             {"CreateOne": "Cover", "list": "@ALBUM1", "path": "ALBUM1.json", "jsonKey": "demo"},
             {"CreateOne": "Holder", "path": "alert"}, {"SetImage": ".", "imageSource": "daybreak_cover"})",
          R"({"kind": "Image"})",
          R"({"name": "Title", "components": [{"kind": "Text"}]}, {"name": "Cover", "components": [{"kind": "Image"}]},
             {"name": "Holder"})");
    Fire();
    EXPECT_EQ(The<Text>("Title").text(), "Lantern Run");
    EXPECT_EQ(The<Image>("Cover").sprite()->name(), "teahouse_shuffle_cover");
    EXPECT_EQ(The<Image>().sprite()->name(), "daybreak_cover");

    for (const Ref<Actions::CreateOne>& action : Trigger().GetPlayables<Actions::CreateOne>())
        action->SetIndex(0);
    Fire();
    Fire();
    Play("wait 0.1");
    EXPECT_EQ(AudioManager::instance().bgm()->clip()->name(), "lantern_run_demo");
    // Holder gets its prefab in all three runs and still has one child: a new copy takes the place
    // of the one before.
    EXPECT_EQ(Named("Holder")->childCount(), 1);
}

TEST_F(ActionsTest, SetImagePicksFromItsFolderOnlyWhenGivenASource) {
    Stage(
        R"({"SetImage": "Painting", "imageSource": "daybreak_cover", "path": "loading"},
             {"SetImage": "Blank", "path": "loading"})",
        "",
        R"({"name": "Painting", "components": [{"kind": "Image"}]}, {"name": "Blank", "components": [{"kind": "Image"}]})");
    std::set<std::string> shown;
    // One pick can't tell a random choice from a fixed one. Even with just two equally likely
    // pictures, forty equal picks in a row have a chance of 1 in 2^39.
    for (int i = 0; i < 40; ++i) {
        Fire();
        shown.insert(The<Image>("Painting").sprite()->name());
    }
    EXPECT_GT(shown.size(), 1u);
    EXPECT_TRUE(std::ranges::all_of(shown, [](const std::string& name) { return name.starts_with("loading_"); }));
    EXPECT_FALSE(The<Image>("Blank").sprite());
}

TEST_F(ActionsTest, CreateOneSpawnsAnEffectFromAPoolThatEndsWithItsTrigger) {
    Stage(
        R"({"kind": "CreateOne", "list": "Spark", "position": {"vector3": [3, 4]}})", "",
        R"({"name": "Spark", "position": 0, "components": [{"kind": "TweenAnimation", "property": "scale", "to": 2}]})");
    Fire();
    // Takes the last transform below Effects for the newly spawned spark. The handle turns false
    // once its object is gone, which the final check relies on.
    const Handle<GameObject> spark = &World::Find("Effects")->GetComponentsInChildren<Transform>().back()->gameObject();
    EXPECT_EQ(spark->transform().position(), Vec3(3, 4, 0));
    Named("Subject")->Destroy();
    Play("wait 0.1");
    EXPECT_FALSE(spark);
}

TEST_F(ActionsTest, SetPrefabKeepsOneSetOfCopiesWhileCreateListAddsMore) {
    Stage(R"({"SetPrefab": "Stars", "prefab": {"object": "Star"}, "count": 3},
             {"CreateList": "Rows", "list": "Star", "count": 2})",
          "", R"({"name": "Star"}, {"name": "Stars"}, {"name": "Rows"})");
    Fire();
    Play("wait 0.1");
    Fire();
    Fire();
    Play("wait 0.1");
    // After three runs Stars still has one set of 3, while Rows has 3 * 2 = 6. The last two runs
    // follow each other without a wait, so SetPrefab also has to cope with a set it has only just
    // made.
    EXPECT_EQ(Named("Stars")->childCount(), 3);
    EXPECT_EQ(Named("Rows")->childCount(), 6);
}

TEST_F(ActionsTest, AnAnimationStartsAtOnceOrAfterTheCurrentOne) {
    Stage(R"({"PlayAnimation": ".", "animNames": ["A"]},
             {"PlayAnimation": ".", "animNames": ["B"], "actionType": "KeepCurrent"},
             {"PlayAnimation": ".:TweenAnimation", "speed": 2},
             {"PlayAnimation": "Runner", "animNames": ["Swing"], "loop": true})",
          R"({"kind": "Animator", "states": {"Rest": {"length": 5}, "A": {"length": 0.5}, "B": {"length": 1}}},
             {"kind": "TweenAnimation", "property": "rotation", "to": 90, "duration": 0.5, "autoPlay": false})",
          R"({"name": "Runner", "position": 0, "components": [{"kind": "SkeletonAnimation", "data": "courier_00"}]})");
    Fire();
    // At 0.3 s A, which lasts 0.5 s, is still playing and B waits for it; at 0.6 s B has taken
    // over. The tween of 0.5 s runs at speed 2 and is done after 0.25 s, so it already stands on
    // 90.
    Play("wait 0.3");
    EXPECT_EQ(The<Animator>().GetCurrentStateInfo().name, "A");
    EXPECT_EQ(The<Transform>().localRotation(), 90);
    EXPECT_EQ(The<SkeletonAnimation>("Runner").animationName(), "Swing");
    Play("wait 0.3");
    EXPECT_EQ(The<Animator>().GetCurrentStateInfo().name, "B");
}

} // namespace
} // namespace QuilloTools

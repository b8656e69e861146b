/*
 * Sends clicks, drags and tree queries to a small scene and checks what they change, print or
 * refuse. The fixture builds the scene afresh for each test. Its toggle shows an image that then
 * lies over the toggle itself, so one scene serves for both hidden and covered objects.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/Framework.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using testing::HasSubstr;

constexpr auto SCENE = R"({"objects": [{"name": "Canvas", "rect": {},
  "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}, {"kind": "EventSystem"}], "children": [
    {"name": "Switch", "rect": {"size": 100}, "components": [{"kind": "Toggle", "whenOn": "Cover"}],
     "children": [{"name": "Label", "components": [{"kind": "Text", "text": "Lamp"}]}]},
    {"name": "Volume", "rect": {"size": [400, 40], "position": [0, 200]},
     "components": [{"kind": "Slider", "handle": "Knob"}], "children": [{"name": "Knob", "rect": {"size": 40}}]},
    {"name": "Cover", "components": [{"kind": "Image"}]}]}]})";

class UiCommandsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        World::ChangeScene("Test", [] { return BuildScene(ParseJson(SCENE, "test"), "test"); });
        // The scene has to be up before a command can find its objects. Taking the output
        // afterwards leaves each test only the lines of its own commands.
        Play("until visible Switch\nwait 0.1");
        TakeOutput();
    }

    void ExpectRefusal(const char* command, const char* reason) {
        EXPECT_THAT([&] { driver().Run(command); }, testing::ThrowsMessage<Drive::CommandError>(HasSubstr(reason)));
    }
};

TEST_F(UiCommandsTest, TouchesOnlyWhatAFingerCouldReach) {
    ExpectRefusal("click Cover", "no such object is visible");
    // The slider is 400 wide, so a drag by 100 gives 100 / 400 = 0.25. The click on the label
    // reaches the toggle above it in the tree, which brings up Cover.
    Play("drag Volume/Knob 100 0\nclick Label");
    EXPECT_NEAR(World::FindComponent<Slider>()->value(), 0.25, 1e-3);
    EXPECT_TRUE(World::FindComponent<Toggle>()->isOn());
    ExpectRefusal("click Switch", "covered by Canvas/Cover");
}

TEST_F(UiCommandsTest, ListsTextsAndRectangles) {
    Play("tree Label");
    // Label has no rect of its own and reports the 100 by 100 square of Switch, centred on (640,
    // 360): 640 - 50 = 590 and 360 - 50 = 310.
    EXPECT_THAT(TakeOutput(),
                testing::ElementsAre(R"({"tree":"Canvas/Switch/Label","rect":[590,310,100,100],"text":"Lamp"})"));
}

} // namespace
} // namespace GameLogic

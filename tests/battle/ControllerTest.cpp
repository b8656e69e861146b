/*
 * Feeds raw key presses to a keyboard controller set up from a JSON config, then reads them back
 * as named buttons, both from the controller itself and through the shared input manager.
 */
#include "battle/controllers/Controller.h"

#include "battle/BattleTypes.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace GameLogic {
namespace {

using ControllerTest = EngineTest;

TEST_F(ControllerTest, CountsTheKeysOfAButtonUpToTheLimit) {
    RegisterBattleTypes();
    AddContent("configs/Keys.asset.json", R"({"kind": "StandloneCtrlConfig", "maxMultPressCount": 2,
                                              "buttonKeyEnties": {"Air": ["S", "D", "F"], "Ground": ["J"]}})");
    const auto keyboard = Make<StandloneController>();
    GameCore::InputManager& buttons = GameCore::InputManager::instance();
    buttons.setController(keyboard);
    buttons.InitNewController("Keys");

    // The config caps the count at 2, so three keys pressed together still count as two. After the
    // second run the button is held but no longer newly down.
    for (const Key key : {Key::S, Key::D, Key::F})
        Service<Input>().PushKey(key, true, 0);
    RunFrames();
    EXPECT_EQ(keyboard->GetButtonCount("Air", ButtonState::Down), 2);
    RunFrames();
    EXPECT_TRUE(buttons.GetButton("Air"));
    EXPECT_FALSE(buttons.GetButtonDown("Air"));
    EXPECT_FALSE(buttons.GetButton("Ground"));

    // An unknown name reads as not pressed and logs one error.
    EXPECT_FALSE(buttons.GetButton("Sideways"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"No configuratable button name [Sideways]"});
}

} // namespace
} // namespace GameLogic

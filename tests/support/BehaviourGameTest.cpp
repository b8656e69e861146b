/*
 * Builds a bare scene with a camera and a canvas, then puts one object made from JSON on it, whose
 * actions run on the custom event Test/Run. Stage has to come first, since Named searches that
 * canvas and FireWith sets the variable of the staged object. The waits let the scene change and
 * the new object settle before the next step.
 */
#include "support/BehaviourGameTest.h"

#include <nlohmann/json.hpp>

#include "engine/assets/SceneFile.h"
#include "engine/scene/World.h"
#include "foundation/variables/VariableBehaviour.h"

namespace GameLogic {

void BehaviourGameTest::Stage(std::string_view actions, std::string_view components, std::string_view children) {
    Play("wait 0.05");
    World::ChangeScene("Stage", [] {
        return BuildScene(ParseJson(R"({"objects": [{"name": "Camera", "components": [{"kind": "Camera"}]},
            {"name": "Canvas", "rect": {},
             "components": [{"kind": "Canvas"}, {"kind": "CanvasScaler"}, {"kind": "EventSystem"}]}]})",
                                    "test"),
                          "test");
    });
    Play("wait 0.05");

    // The comma is added only when there are components to follow, so the JSON list stays valid.
    const std::string subject = fmt::format(
        R"({{"rect": {{}}, "children": [{}], "components": [{{"kind": "VariableBehaviour", "variable": 0}},
            {{"kind": "OnCustomEvent", "eventType": "Test/Run", "do": [{}]}}{}{}]}})",
        children, actions, components.empty() ? "" : ",", components);
    GameObject::Instantiate(*BuildTemplate(ParseJson(subject, "test"), "test", "Subject"), World::Find("Canvas"));
    Play("wait 0.05");
}

Handle<GameObject> BehaviourGameTest::Named(std::string_view name) {
    return World::Find("Canvas")->FindDescendant(name);
}

void BehaviourGameTest::FireWith(int value) {
    // The value is set before firing, so that the actions find it when they run.
    The<VariableBehaviour>().setResult(value);
    Fire();
}

} // namespace GameLogic

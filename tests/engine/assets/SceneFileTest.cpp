/*
 * Checks how scene and template text becomes live objects, and how values survive being encoded
 * and decoded. The fixture registers one component type and one template, and the tests feed text
 * or bytes through Spawn, the AssetStore or Decode, then look at the objects or errors that
 * result. The component's Describe ties names to members, and the keys in the texts as well as
 * FindProperty and FindMethod go by those names.
 */
#include "engine/assets/AssetStore.h"
#include "engine/core/List.h"
#include "engine/core/Serialiser.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Side { Left, Right };
// The template writes "right" in lower case and still has to yield Side::Right, so matching does
// not hang on the case of the first letter.
EnumNames NamesOf(Side) {
    return {{"Left", Side::Left}, {"Right", Side::Right}};
}

struct Hook {
    static void Describe(TypeBuilder<Hook>& type) { type.Field("side", &Hook::side).Field("holds", &Hook::holds); }

    Side side = Side::Left;
    // Files give an object's name here, and loading turns it into a handle to that object.
    Handle<GameObject> holds;
};

class Signboard : public Component {
public:
    static void Describe(TypeBuilder<Signboard>& type) {
        type.Field("label", &Signboard::label);
        type.Field("width", &Signboard::width);
        type.Field("marks", &Signboard::marks);
        type.Field("hooks", &Signboard::hooks);
        type.Method("Widen", &Signboard::Widen);
    }

    int Widen(int by) { return width += by; }

    std::string label;
    int width = 0;
    std::optional<std::vector<int>> marks;
    std::vector<Hook> hooks;
};

class SceneFileTest : public EngineTest {
protected:
    SceneFileTest() {
        Register<Signboard, Component>("Signboard");
        // "${...marks}" spreads the parameter's list into the list around it, while "${label}" is
        // replaced within the text. The hook names "Lamp" before the text reaches that child.
        AddContent("ui/Sign.template.json", R"({
            "parameters": {"label": "none", "marks": []}, // what an includer may set
            "components": [{"kind": "Signboard", "label": "<${label}>", "width": 1, "marks": [0, "${...marks}"],
                            "hooks": [{"side": "right", "holds": "Lamp"}]}],
            "children": [{"name": "Lamp"}]})");
    }
};

} // namespace

TEST_F(SceneFileTest, IncludesTemplatesWithParametersOverridesAndLoops) {
    // In the second round "it" is "rice", "i" is 1 and "n" is 2, so Sign2 gets the marks 0, then 1
    // and 9. The includer's component and child are merged into the template's by kind and by
    // name: width becomes 5 while label and hooks stay.
    const Handle<GameObject> street = Spawn(R"({"name": "Street", "children": [
        {"for": ["tea", "rice"], "include": "Sign", "name": "Sign${n}", "with": {"label": "${it}", "marks": ["${i}", 9]},
         "components": [{"kind": "Signboard", "width": 5}], "children": [{"name": "Lamp", "active": false}]},
        {"when": false, "name": "Left out"}]})");
    ASSERT_EQ(street->childCount(), 2);

    const Handle<Signboard> sign = street->Find("Sign2")->GetComponent<Signboard>();
    EXPECT_EQ(sign->label, "<rice>");
    EXPECT_EQ(sign->width, 5);
    EXPECT_THAT(*sign->marks, ElementsAre(0, 1, 9));
    EXPECT_EQ(sign->hooks[0].side, Side::Right);
    // Both signs have a Lamp, and the hook must find the one below its own sign.
    EXPECT_EQ(sign->hooks[0].holds, street->Find("Sign2/Lamp"));
    EXPECT_FALSE(sign->hooks[0].holds->activeSelf());
}

TEST_F(SceneFileTest, MembersAreReachedByName) {
    const auto copy = GameObject::Instantiate(*Service<AssetStore>().Load<GameObject>("Sign"));
    Signboard& sign = *copy->GetComponent<Signboard>();
    EXPECT_EQ(sign.hooks[0].holds, copy->Find("Lamp"));

    // Set converts the text "7" to 7, and Invoke cuts 2.5 down to 2 for the int parameter, hence 7
    // + 2 = 9.
    sign.type().FindProperty("width")->Set(sign, "7");
    const Value arguments[] = {2.5f};
    EXPECT_EQ(sign.type().FindMethod("Widen", 1)->Invoke(sign, arguments), Value(9));
    // Signboard's own Describe has no "enabled", so the lookup must also reach what its base
    // describes.
    sign.type().FindProperty("enabled")->Set(sign, false);
    EXPECT_FALSE(sign.isActiveAndEnabled());
}

TEST_F(SceneFileTest, AFaultNamesItsFileAndPlaceAndLeavesTheOldScene) {
    // Each object text is spliced in after the name of "Shop". Including "Bad" makes the file
    // include itself, and an empty "tag" breaks the JSON.
    const struct {
        std::string object;
        std::string expected;
    } cases[] = {
        {R"("components": [{"kind": "Billboard"}])", "objects[Shop].components[0:Billboard]: unknown kind"},
        {R"("components": [{"kind": "Signboard", "width": "wide"}])", "Signboard].width: expected a whole number"},
        {R"("components": [{"kind": "Signboard", "height": 1}])", "Signboard has no field \"height\""},
        {R"("components": [{"kind": "Signboard", "hooks": [{"holds": "Moon"}]}])",
         "holds: there is no object \"Moon\""},
        {R"("include": "Sign", "with": {"lable": "x"})", "ui/Sign.template.json: there is no parameter \"lable\""},
        {R"("include": "Bad")", "the files include each other"},
        {R"("tag": "${missing}")", "unknown parameter"},
        {R"("tag": )", "line 1"},
        {R"("tag": )" + std::string(100'000, '['), "nested too deeply"},
    };
    const Handle<GameObject> old = GameObject::Create("old");
    for (const auto& [object, expected] : cases) {
        AddContent("bad/Bad.scene.json", R"({"objects": [{"name": "Shop", )" + object + "}]}");
        const Ref<SceneRequest> request = Service<AssetStore>().LoadScene("Bad");
        RunFrames();
        // The old object must outlive the failed load, and exactly one error may be logged for it.
        EXPECT_TRUE(request->hasFailed && old);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bad/Bad.scene.json"), HasSubstr(expected))));
    }
}

TEST_F(SceneFileTest, SavedValuesComeBackAsTheTypesTheyWere) {
    // 5 and 5.0f stand side by side so that a mix-up of int and float would show.
    const std::vector<Value> plain = {{}, "", 5, 5.0f, true, Vec3(1, 2, 3), Color::White(), EnumValue{1, "Right"}};
    EXPECT_EQ(Decode<std::vector<Value>>(Encode(plain), "save"), plain);

    std::vector<std::uint8_t> bytes = Encode(Value(Make<List<int>>(std::vector{4, 2})));
    EXPECT_THAT(Decode<Value>(bytes, "save").AsRef<List<int>>()->items, ElementsAre(4, 2));

    // One byte short must be refused, not read as a shorter list.
    bytes.pop_back();
    EXPECT_THROW(Decode<Value>(bytes, "save"), ContentError);
    for (const std::uint8_t opening : {0x81, 0x7f})
        EXPECT_THROW(Decode<Value>(std::vector<std::uint8_t>(1'000'000, opening), "save"), ContentError);
}

} // namespace Engine

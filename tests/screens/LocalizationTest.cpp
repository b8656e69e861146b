/*
 * Switches localization options and checks that the components bound to them follow, whether
 * shown, hidden or driven by an event. Stage builds the objects from JSON, and the switch comes
 * from Fire or from LocalizationSettings, which all of them share. A component names its scheme
 * and what each option means for it, and its source decides what is changed: an object, a
 * component, a sprite, a layout or an action.
 */
#include "engine/core/Errors.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "screens/localization/LocalizationSettings.h"
#include "support/BehaviourGameTest.h"

namespace QuilloTools::GeneralLocalization {
namespace {

class LocalizationTest : public GameLogic::BehaviourGameTest {
protected:
    static LocalizationSettings& Settings() { return LocalizationSettings::instance(); }
};

TEST_F(LocalizationTest, SwitchingTheLanguageChangesEveryTextAndFontAtOnce) {
    Stage(R"({"ActiveLocalizationOptoin": "ChineseT", "schemeEntry": "Language"})", "", R"(
        {"for": ["Shown", "Hidden"], "name": "${it}",
         "components": [{"kind": "Text"}, {"kind": "Localization", "text": ["Play\\nnow", "开始", "開始", "プレイ"]}]},
        {"name": "Level", "components": [{"kind": "Text"}, {"kind": "OnCustomEvent", "eventType": "UI/OnLanguageChanged",
         "do": [{"SetText": ".", "value": "%s 3", "datas": [{"kind": "Phrase", "text": ["Lv", "级", "級", "レベル"]}]}]}]})");
    // The text holds a backslash and an n after JSON decoding, and they are shown as a line break.
    // It is still the first of the four texts, because the switch to ChineseT only comes with
    // Fire.
    EXPECT_EQ(The<Text>("Shown").text(), "Play\nnow");
    // Hidden is inactive during the switch, so it has to catch up when it is activated.
    Named("Hidden")->SetActive(false);
    Fire();
    Named("Hidden")->SetActive(true);
    // ChineseT picks the third text. Level is filled by its event, where the third phrase goes
    // into "%s 3" and gives "級 3".
    for (const auto& [name, expected] : {std::pair{"Shown", "開始"}, {"Hidden", "開始"}, {"Level", "級 3"}}) {
        EXPECT_EQ(The<Text>(name).text(), expected);
        EXPECT_EQ(Font::RegionOf(The<Text>(name).font().get()), FontRegion::TraditionalChinese);
    }
    EXPECT_TRUE(The<Text>("Shown").font());

    // An unknown option leaves the active one as it was.
    Settings().ActiveOption("Language", "Elvish");
    EXPECT_EQ(Settings().GetActiveOption("Language"), "ChineseT");
    // Two texts aren't enough where the components above list four, so building the object fails.
    EXPECT_THROW(Stage("", R"({"kind": "Localization", "text": ["Play", "开始"]})"), ContentError);
}

TEST_F(LocalizationTest, EveryKindOfSourceFollowsEvenAfterOneThatSwitchesItselfOff) {
    Stage("", "", R"(
        {"name": "Fancy", "components": [{"kind": "Localization", "scheme": "Quality",
            "source": {"kind": "GameObjectSource"}, "options": {"High": true, "Low": false}}]},
        {"name": "Box", "children": [{"name": "Rich"}, {"name": "Plain"}, {"name": "Other"}], "components": [
            {"kind": "Image"}, {"kind": "GridLayout"}, {"kind": "Text"},
            {"kind": "OnCustomEvent", "eventType": "Test/Say", "do": [{"Comment": ""}, {"SetText": ".", "value": "old"}]},
            {"kind": "Localization", "scheme": "Quality", "options": {"High": "Rich", "Low": "Plain"}},
            {"for": [{"source": "ImageSource", "low": "daybreak_cover"},
                     {"source": "GridLayoutGroupSource", "low": {"cellSize": 7}},
                     {"source": "RectTramAnchorsSource", "low": {"min": 0.25, "max": 1}},
                     {"source": "TextJsonSource", "low": {"SetText": ".", "value": "new"}}],
             "kind": "Localization", "scheme": "Quality", "source": {"kind": "${source}"}, "options": {"Low": "${low}"}},
            {"kind": "Localization", "scheme": "Quality", "source": {"kind": "ComponentSource", "target": ".:Image"},
             "options": {"High": true, "Low": false}}]})");
    // Fancy comes first and deactivates itself in the middle of the switch; the components on Box
    // must still get their turn.
    Settings().ActiveOption("Quality", "Low");
    // Raised after the switch, the event would write "old" if its action were unchanged. Reading
    // "new" below shows that the switch reached the action.
    Play("raise Test/Say");
    // Without a source, the option names a child: Low shows Plain and hides Rich. Other is named
    // by no option and stays on.
    for (const auto& [name, isOn] : {std::pair{"Fancy", false}, {"Rich", false}, {"Plain", true}, {"Other", true}})
        EXPECT_EQ(Named(name)->activeSelf(), isOn) << name;
    EXPECT_EQ(The<Image>("Box").sprite()->name(), "daybreak_cover");
    EXPECT_FALSE(The<Image>("Box").enabled());
    EXPECT_EQ(The<GridLayout>("Box").cellSize(), Vec2(7));
    EXPECT_EQ(The<RectTransform>("Box").anchorMin(), Vec2(0.25f));
    EXPECT_EQ(The<Text>("Box").text(), "new");
}

} // namespace
} // namespace QuilloTools::GeneralLocalization

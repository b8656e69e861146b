/*
 * Checks how assets are found by name, how bundles are loaded, counted and unloaded, and how
 * config tables and preferences are read. The tests write small content files first and only then
 * fetch the managers, which work on that content. Bundles go by the top folder of their files, so
 * everything below "foes" loads as one bundle. The config tests also steer the language through a
 * runtime seam.
 */
#include <functional>

#include "engine/core/Service.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/RuntimeTest.h"
#include "runtime/assets/AssetBundleConfigManager.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;

class AssetBundleTest : public RuntimeTest {
protected:
    // Two assets share the name "boss" and differ in type and extension, and a folder has that
    // name too, so a lookup has to tell all three apart.
    AssetBundleTest() {
        AddContent("foes/boss.json", "[]");
        AddContent("foes/boss.template.json", "{}");
        AddContent("foes/boss/horn.json", "[]");
    }
};

TEST_F(AssetBundleTest, TheCatalogueGoesByNameTypeExtensionAndFullPath) {
    const AssetBundleConfigManager& catalogue = AssetBundleConfigManager::instance();
    const Type& text = TypeOf<TextAsset>();
    // A bare name is settled by the type: a GameObject gives the template, while Object fits both
    // files and gives the plain .json. A name may carry its extension and a path may omit it, but
    // a partial path, a wrong extension or other letter case finds nothing.
    const struct {
        std::string_view request;
        const Type& type;
        std::string_view extension;
    } cases[] = {
        {"boss", text, ".json"},
        {"boss", TypeOf<GameObject>(), ".template.json"},
        {"boss", TypeOf<Object>(), ".json"},
        {"boss.template.json", TypeOf<Object>(), ".template.json"},
        {"Assets/Static Resources/foes/boss", text, ".json"},
        {"Assets/Static Resources/foes/boss.json", text, ".json"},
        {"boss.txt", text, "none"},
        {"foes/boss.json", text, "none"},
        {"Boss", text, "none"},
    };
    for (const auto& [request, type, extension] : cases) {
        const auto* entry = catalogue.Get(request, type);
        EXPECT_EQ(entry ? entry->extension : "none", extension) << request;
    }

    // Only what lies inside the folder is listed, not boss.json beside it, although its path
    // begins the same way.
    EXPECT_THAT(catalogue.GetAssetPathsInFolder("Assets/Static Resources/foes/boss"),
                Optional(ElementsAre("Assets/Static Resources/foes/boss/horn.json")));
    EXPECT_FALSE(catalogue.GetAssetPathsInFolder("Assets/Static Resources/foes/boss/horn"));
}

TEST_F(AssetBundleTest, BackgroundLoadsShareOneReadAndAlwaysCallBack) {
    Start();
    AssetBundleManager& bundles = AssetBundleManager::instance();
    std::vector<std::string> loaded;
    const auto note = [&](const Ref<Object>& asset) { loaded.push_back(asset ? asset->ToString() : "none"); };

    bundles.LoadFromNameAsyn<GameObject>("boss", note);
    bundles.LoadFromNameAsyn<TextAsset>("horn", note);
    bundles.LoadAssetAsync<Object>("lost", "anything", note);
    // A name that is not in the catalogue calls back with null at once, before any frame has run;
    // the other three wait for theirs.
    bundles.LoadFromNameAsyn("nobody", note);
    EXPECT_THAT(loaded, ElementsAre("none"));
    RunFrames(3);
    EXPECT_THAT(loaded, ElementsAre("none", "boss", "horn", "none"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unable to loaded file"), "lost is not a valid asset bundle."));

    std::string error;
    // The two background loads from "foes" count as one reference because they shared a read; the
    // direct load afterwards adds a second.
    EXPECT_EQ(bundles.GetLoadedAssetBundle("foes", error)->referencedCount, 1);
    EXPECT_TRUE(bundles.LoadFromName("horn"));
    EXPECT_EQ(bundles.GetLoadedAssetBundle("foes", error)->referencedCount, 2);
}

TEST_F(AssetBundleTest, DependenciesComeAndGoWithTheirBundle) {
    AddContent("ui/frame.json", "[]");
    // The dependencies form a ring: foes needs configs, which needs ui and foes again. Loading
    // must stop when it comes back to foes, and "ui" is reached only through configs. The ring
    // must not keep foes loaded after its unload either.
    AddContent("configs/AssetBundleManifest.asset.json",
               R"({"kind": "AssetBundleManifest", "dependencies": {"foes": ["configs"], "configs": ["ui", "foes"]}})");
    AssetBundleManager& bundles = AssetBundleManager::instance();
    std::string error;

    bundles.LoadFromName("horn");
    EXPECT_TRUE(bundles.GetLoadedAssetBundle("ui", error));
    bundles.UnloadAssetBundle("foes");
    EXPECT_FALSE(bundles.GetLoadedAssetBundle("ui", error));
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("[Unload] Assetbundle [foes] successfully"));
}

class ConfigTest : public RuntimeTest {
protected:
    ConfigTest() {
        // The seam answers with the field's value at the time of the call, so a test can change
        // the language halfway by assigning it.
        Service<RuntimeSeams>().getActiveOption = [this](std::string_view) { return m_Language; };
    }

    std::string m_Language = "Japanese";
};

TEST_F(ConfigTest, ATranslationOverlaysItsBaseTable) {
    AddContent("t/tea.json", R"([{"id": 1, "name": "Green", "hot": true}, {"id": "2", "name": "Black", "cost": 2.5}])");
    // The overlay goes by row and field: only the name in row 0 is replaced, while row 1 and the
    // other fields come from the base table.
    AddContent("t/tea_Japanese.json", R"([{"name": "緑茶"}])");
    ConfigManager& configs = ConfigManager::instance();

    EXPECT_EQ(configs.GetConfigStringValue("tea", 0, "name"), "緑茶");
    EXPECT_EQ(configs.GetConfigFloatValue("tea", 1, "cost"), 2.5f);
    // Ids are compared as text, so "1" finds the number 1, and the number 2 below finds the text
    // "2".
    EXPECT_TRUE(configs.GetConfigBoolValue("tea", "id", "hot", "1"));
    EXPECT_EQ(configs.GetConfigStringValue("tea", "id", "name", 1), "緑茶");
    EXPECT_EQ(configs.GetConfigStringValue("tea", "id", "name", 2), "Black");
    EXPECT_EQ(configs.GetConfigStringValue("tea", -1, "name"), std::nullopt);
    EXPECT_EQ(configs.GetConfigIndex("tea", "id", 3), -1);
    // Row 0 has no cost in either table, and asking for it as an int throws, whereas a row out of
    // range gives an empty result.
    EXPECT_THROW(configs.GetConfigIntValue("tea", 0, "cost"), FormatError);

    m_Language = "English";
    EXPECT_EQ(configs.GetConfigStringValue("tea", 0, "name"), "Green");
}

TEST_F(ConfigTest, EmptyAndDamagedTablesGiveTheBaseOrNothing) {
    for (const std::string name : {"a", "b"})
        AddContent("t/" + name + ".json", R"([{"x": "base"}])");
    AddContent("t/a_Japanese.json", "[]");
    AddContent("t/b_Japanese.json", "");
    AddContent("t/empty.json", "[]");
    AddContent("t/torn.json", R"([{"x": )");
    ConfigManager& configs = ConfigManager::instance();

    EXPECT_EQ(configs.GetConfigStringValue("a", 0, "x"), "base");
    EXPECT_EQ(configs.GetConfigStringValue("b", 0, "x"), "base");
    for (const char* name : {"empty", "torn", "absent"})
        EXPECT_FALSE(configs.GetConfigToken(name, 0, "x")) << name;
    // Of the three unusable tables only the one with broken JSON is logged; the empty and the
    // absent one stay silent.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("torn")));
}

TEST_F(ConfigTest, AnAbsentPreferenceIsCreatedAndADamagedOneIsLeftOut) {
    ConfigManager& configs = ConfigManager::instance();
    EXPECT_EQ(configs.GetObject<int>("Count"), 0);
    EXPECT_FALSE(configs.GetObject<bool>("Flag"));
    EXPECT_FALSE(configs.GetObject<ConfigManager::Texts>("Names"));
    // Reading the absent number and flag stored their defaults, "0" and "False"; the list adds no
    // text.
    EXPECT_EQ(configs.GetString("Count") + configs.GetString("Flag") + configs.GetString("Names"), "0False");

    configs.SaveObject("Bytes", ConfigManager::Bytes{1, 2, 3});
    EXPECT_EQ(configs.GetString("Bytes"), R"("AQID")");

    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { EXPECT_EQ(configs.GetObject<int>("Torn"), 0); },
             [&] { EXPECT_FALSE(configs.GetObject<bool>("Torn")); },
             [&] { EXPECT_FALSE(configs.GetObject<ConfigManager::Bytes>("Torn")); },
         }) {
        // Written anew for each type, because a failed read does not leave the damaged text in
        // place.
        configs.SaveString("Torn", R"("AQ)");
        read();
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_NE(configs.GetString("Torn"), R"("AQ)") << "left out";
    }
}

} // namespace
} // namespace QuilloTools

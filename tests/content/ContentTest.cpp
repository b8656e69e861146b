// The whole content pack, read by the game's own loaders, with every name in it looked up.

#include <nlohmann/json.hpp>
#include <regex>

#include "actors/action/SpineActionController.h"
#include "charts/GameGlobal.h"
#include "charts/file/iBMSCManager.h"
#include "charts/notes/NodeConfigReader.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Includes.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"
#include "engine/graphics/Sprite.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using testing::IsEmpty;

// These are the endings of the translated tables' names, as in "table_English". English must stay
// first, because Translation lets only the first entry fall back on the base table.
constexpr std::array LANGUAGES = {"English", "ChineseS", "ChineseT", "Japanese"};

/// Fields that name a sound, wherever they are. The tables and the note kinds have their own checks.
constexpr std::array SOUND_FIELDS = {"PlaySound", "PlayMusic", "audioClipSource", "audioClipNames",
                                     "audioClip", "shutClip",  "errorAudioClip",  "characterSound"};

/// Events that content raises for the code to answer.
constexpr std::array CODE_LISTENS_TO = {"UI/OnRoleSelected", "UI/OnCharacterApply", "UI/DisableTouch",
                                        "UI/OnStageChanged", "Battle/OnReward"};

/// Labels that are the same in every language.
constexpr std::array NAMES = {"Quicksand, Noto Sans CJK", "FluidSynth, General MIDI", "SDL, FreeType, libsndfile"};

// Only values on these channels are checked against the kinds of note; other channels carry things
// such as scene events and tempo changes.
constexpr std::array NOTE_CHANNELS = {"13", "14", "15", "33", "34", "53", "54"};

/// The sounds that the battle plays by name.
constexpr std::array CODE_SOUNDS = {
    "sfx_hp", "sfx_press", "sfx_crystal", "sfx_common_button", "char_common_empty_atk", "char_common_empty_jump"};

/// What a column names, in each of its tables. A column of lists names something in each entry.
struct TableReference {
    std::vector<const char*> tables;
    const char* column;
    const Type& type;
    // Added to the name before the lookup, so one column can demand two assets, such as a
    // battleShow and its "_ghost".
    const char* suffix = "";
};

const std::vector<TableReference>& TableReferences() {
    // Built on the first call and kept for the rest of the run, so callers may hold the returned
    // reference.
    static const std::vector<TableReference> references = {
        {{"ALBUM1"}, "cover", TypeOf<Sprite>()},
        {{"ALBUM1"}, "music", TypeOf<AudioClip>()},
        {{"ALBUM1"}, "demo", TypeOf<AudioClip>()},
        {{"ALBUM1"}, "scene", TypeOf<GameObject>()},
        {{"character"}, "battleShow", TypeOf<GameObject>()},
        {{"character"}, "battleShow", TypeOf<GameObject>(), "_ghost"},
        {{"character"}, "greeting", TypeOf<AudioClip>()},
        {{"character", "elfin"}, "mainShow", TypeOf<GameObject>()},
        {{"character", "elfin"}, "skeleton", TypeOf<SkeletonData>()},
        {{"character", "elfin"}, "portrait", TypeOf<Sprite>()},
        {{"character", "elfin"}, "picture", TypeOf<Sprite>()},
        {{"boss"}, "scene_name", TypeOf<GameObject>()},
        {{"boss"}, "boss_name", TypeOf<GameObject>()},
        {{"loading"}, "picture", TypeOf<Sprite>()},
    };
    return references;
}

// Gives the tests a started game plus helpers that walk the asset store, the config tables and the
// chart folder. The helpers only gather names and documents, apart from ExpectNoWarnings, which
// checks the log itself.
class ContentTest : public GameTest {
protected:
    ContentTest() { StartGame(); }

    static AssetStore& store() { return Service<AssetStore>(); }
    static ConfigManager& tables() { return ConfigManager::instance(); }

    /// A skipped chart line or an unknown animation is only a warning in play.
    void ExpectNoWarnings() {
        // The match is on the exact text of a log line, spacing included, so it has to change
        // together with the log format.
        for (const std::string& line : TakeOutput())
            EXPECT_THAT(line, testing::Not(testing::HasSubstr(R"("log":"warning")")));
    }

    // The type counts as well as the name: a sprite called like a sound does not satisfy a lookup
    // for a sound. The file is only looked up here, not loaded.
    static bool Exists(std::string_view name, const Type& type) { return store().FindFile(name, type) != nullptr; }

    /// Each scene, template and asset as the game reads it, with its includes worked out.
    static std::vector<std::pair<std::string, Json>> ExpandedDocuments() {
        std::vector<std::pair<std::string, Json>> documents;
        for (const AssetFile& file : store().files()) {
            // Plain tables have the suffix "json" without a dot in front and so do not pass the
            // first test. Parts are left out because they have no life of their own: their records
            // appear in the documents that include them, once the includes are expanded.
            if (file.suffix.ends_with(".json") && file.suffix != "part.json")
                documents.emplace_back(file.path, ExpandIncludes(*store().ReadIncluded(file.path).second, file.path));
        }
        return documents;
    }

    /// Calls `visit(record, where)` for every record in the document, at any depth. `where` has the names of the
    /// objects around it.
    template <class Visit>
    static void VisitRecords(const Json& json, const Visit& visit, const std::string& where = "") {
        // Only objects with a string for a name lengthen the path. A record inside "Close" inside
        // "Panel" gets "/Panel/Close", and unnamed records keep the path of what surrounds them.
        const std::string inside = json.is_object() && json.contains("name") && json["name"].is_string()
                                       ? where + '/' + json["name"].get<std::string>()
                                       : where;
        if (json.is_object())
            visit(json, inside);
        if (json.is_structured()) {
            // For an object this loop runs over the values of its fields, so records are found
            // under any key as well as in arrays.
            for (const Json& element : json)
                VisitRecords(element, visit, inside);
        }
    }

    // Flattens a value to its strings: "a" gives one, ["a", ["b"]] gives two, and numbers, objects
    // and null give none. This lets callers treat a single name and a list of names alike.
    static std::vector<std::string> TextsIn(const Json& value) {
        std::vector<std::string> texts;
        if (value.is_string())
            texts.push_back(value.get<std::string>());
        for (const Json& element : value.is_array() ? value : Json::array())
            std::ranges::move(TextsIn(element), std::back_inserter(texts));
        return texts;
    }

    static std::vector<std::string> ChartNames() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(store().contentFolder() / "map"))
            names.push_back(entry.path().stem().string());
        // The order of a directory listing is unspecified, so sorting keeps reports the same from
        // run to run.
        std::ranges::sort(names);
        return names;
    }

    /// The rows of a table's variant for a language; English may be the base table itself.
    static ConfigManager::Table Translation(const std::string& table, std::string_view language) {
        const std::string variant = fmt::format("{}_{}", table, language);
        // Asks before reading, so that a language without a table ends in the fallback or in null,
        // which the caller has to check.
        if (tables().HasTable(variant))
            return tables().GetJson(variant, false);
        return language == LANGUAGES.front() ? tables().GetJson(table, false) : nullptr;
    }

    /// The base tables that have translations.
    static std::vector<std::string> TranslatedTables() {
        std::vector<std::string> names;
        for (const AssetFile& file : store().files()) {
            // The last underscore is the one that counts, so "main_menu_English" belongs to the
            // base "main_menu".
            const std::size_t underscore = file.name.rfind('_');
            const std::string base = file.name.substr(0, underscore);
            // The check for npos must come before the substr of the ending, since npos + 1 wraps
            // round to 0 and would take the whole name for a language. The last condition lists a
            // base once, however many languages it has.
            if (file.suffix == "json" && underscore != std::string::npos &&
                std::ranges::count(LANGUAGES, file.name.substr(underscore + 1)) && !std::ranges::count(names, base))
                names.push_back(base);
        }
        return names;
    }
};

TEST_F(ContentTest, EveryFileLoads) {
    int scenes = 0;
    for (const AssetFile& file : store().files()) {
        SCOPED_TRACE(file.path);
        // An exception is turned into a failure of this one file, so a single broken file does not
        // hide the state of the rest.
        try {
            // Scenes are built into objects and not loaded as assets, so they are sorted out
            // before the store is asked for a type.
            if (file.suffix == "scene.json") {
                EXPECT_THAT(BuildScene(*store().ReadIncluded(file.path).second, file.path), testing::Not(IsEmpty()));
                ++scenes;
            } else if (store().TypeOfFile(file)) {
                EXPECT_TRUE(store().Load(file));
            } else {
                // A file for which the store has no type must be a part; a misspelt suffix is
                // caught here.
                EXPECT_TRUE(file.suffix == "part.json") << "no kind of asset is read from it";
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // An exact count, so that a scene which is lost or no longer recognised fails the test instead
    // of being passed over. It has to be raised when a scene is added.
    EXPECT_EQ(scenes, 4);
    ExpectNoWarnings();
}

TEST_F(ContentTest, EverySoundThatIsNamedExists) {
    // Starts from the names that only code uses and collects the rest from the documents; the set
    // keeps a sound that is named many times from being reported many times.
    std::set<std::string> named(CODE_SOUNDS.begin(), CODE_SOUNDS.end());
    for (const auto& [path, document] : ExpandedDocuments()) {
        VisitRecords(document, [&](const Json& record, const std::string&) {
            for (const char* field : SOUND_FIELDS) {
                if (record.contains(field))
                    std::ranges::move(TextsIn(record[field]), std::inserter(named, named.end()));
            }
        });
    }
    // If a field were renamed, its sounds would silently drop out of the search; this lower bound
    // notices when too few names are found.
    EXPECT_GT(named.size(), 40u);
    for (const std::string& name : named)
        EXPECT_TRUE(Exists(name, TypeOf<AudioClip>())) << "there is no sound " << name;
}

TEST_F(ContentTest, EveryNameInATableExists) {
    for (const auto& [names, column, type, suffix] : TableReferences()) {
        for (const char* table : names) {
            const ConfigManager::Table rows = tables().GetJson(table, false);
            // A missing table or column ends the test at once, since the loops below would read
            // through a null table or a missing key.
            ASSERT_TRUE(rows) << table;
            for (const Json& row : *rows) {
                ASSERT_TRUE(row.contains(column)) << table << " has a row without " << column;
                for (const std::string& name : TextsIn(row[column]))
                    EXPECT_TRUE(Exists(name + suffix, type)) << table << "." << column << " names " << name << suffix;
            }
        }
    }
    // These sounds lie two levels down, in lists inside a list of expressions, which a
    // TableReference with its single column can not describe.
    for (const Json& row : *tables().GetJson("character", false)) {
        for (const Json& expression : row["expressions"]) {
            for (const std::string& sound : TextsIn(expression["audioNames"]))
                EXPECT_TRUE(Exists(sound, TypeOf<AudioClip>())) << sound;
        }
    }
}

TEST_F(ContentTest, EveryTextIsInEveryLanguage) {
    const std::vector<std::string> translated = TranslatedTables();
    // Without a minimum the test would pass if no table were recognised as translated.
    EXPECT_GE(translated.size(), 8u);
    for (const std::string& table : translated) {
        SCOPED_TRACE(table);
        const ConfigManager::Table base = tables().GetJson(table, false);
        // The fields of each row that some language translates.
        std::vector<std::set<std::string>> fields(base->size());
        for (const char* language : LANGUAGES) {
            const std::string variant = fmt::format("{}_{}", table, language);
            const ConfigManager::Table rows = tables().HasTable(variant) ? tables().GetJson(variant, false) : nullptr;
            // Rows are matched by position. A variant may be longer than its base, and the limit
            // keeps the index inside `fields`; the difference in size is reported by the loop
            // below.
            for (std::size_t index = 0; rows && index < std::min(rows->size(), base->size()); ++index) {
                for (const auto& [key, value] : rows->at(index).items())
                    fields[index].insert(key);
            }
        }
        // This needs a second pass, because a field counts as soon as one language has it. If only
        // Japanese gives row 3 a "title", the other three must have one there too, and English may
        // take it from the base table.
        for (const char* language : LANGUAGES) {
            const ConfigManager::Table rows = Translation(table, language);
            ASSERT_TRUE(rows) << "there is no " << language;
            ASSERT_EQ(rows->size(), base->size()) << language;
            for (std::size_t index = 0; index < rows->size(); ++index) {
                for (const std::string& field : fields[index]) {
                    const Json& row = rows->at(index);
                    const std::vector<std::string> texts =
                        row.contains(field) ? TextsIn(row[field]) : std::vector<std::string>();
                    // A missing field and a value without strings both leave `texts` empty, and
                    // none_of alone would accept that, hence the first condition.
                    EXPECT_TRUE(!texts.empty() && std::ranges::none_of(texts, &std::string::empty))
                        << language << ", row " << index << ", " << field;
                }
            }
        }
    }
}

TEST_F(ContentTest, EveryLabelIsInEveryLanguage) {
    // Two Latin letters in a row count as a word, so "Play" is found while "x2", "100%" and a lone
    // "A" are not.
    const std::regex word("[A-Za-z]{2,}");
    int labels = 0;
    for (const auto& [path, document] : ExpandedDocuments()) {
        VisitRecords(document, [&](const Json& record, const std::string& where) {
            const std::string kind = record.value("kind", "");
            // Only these two kinds are translated, so a plain text of another kind is not
            // examined.
            if (!record.contains("text") || (kind != "Localization" && kind != "Phrase"))
                return;
            ++labels;
            const Json& text = record["text"];
            // A plain string means one wording for everybody. It passes if it has no word in it or
            // is one of NAMES; a text in another form skips this check and has only its wordings
            // tested below.
            const bool isName = text.is_string() && std::ranges::count(NAMES, text.get<std::string>()) > 0;
            EXPECT_FALSE(text.is_string() && std::regex_search(text.get<std::string>(), word) && !isName)
                << path << where << " is in one language only: " << text;
            for (const std::string& wording : TextsIn(text))
                EXPECT_FALSE(wording.empty()) << path << where << " has an empty label";
        });
    }
    // Shows that the walk really found the labels and did not pass for lack of them.
    EXPECT_GT(labels, 200);
}

TEST_F(ContentTest, EveryFunctionThatIsCalledIsAnActionOrHasListeners) {
    std::set<std::string> called;
    std::set<std::string> known(CODE_LISTENS_TO.begin(), CODE_LISTENS_TO.end());
    // The game is already started, so this holds the functions that it has registered by now; the
    // documents add the names that their own OnCustomEvent triggers answer to.
    for (const auto& [name, action] : EventManager::instance().events)
        known.insert(name);
    for (const auto& [path, document] : ExpandedDocuments()) {
        VisitRecords(document, [&](const Json& record, const std::string& where) {
            if (record.value("kind", "") == "OnCustomEvent")
                known.insert(record.value("eventType", ""));
            // A call is written in two ways: as a record with the key "SetFunction", or as a
            // component of that kind with the name under "function". Records that are neither give
            // null.
            const Json* function = record.contains("SetFunction") ? &record["SetFunction"]
                                   : record.value("kind", "") == "SetFunction" && record.contains("function")
                                       ? &record["function"]
                                       : nullptr;
            if (function && function->is_string())
                called.insert(function->get<std::string>() + " in " + path + where);
        });
    }
    EXPECT_GT(called.size(), 30u);
    for (const std::string& call : called)
        EXPECT_TRUE(known.contains(call.substr(0, call.find(" in ")))) << "nothing answers " << call;
}

TEST_F(ContentTest, EveryChartNamesItsSongItsStageAndKindsOfNote) {
    std::set<std::pair<std::string, std::string>> kinds; // a stage, or "0" for any, and a chart value
    for (const NoteConfigData& kind : NodeConfigReader::Instance().GetData()) {
        kinds.emplace(kind.scene, kind.ibms_id);
        // A kind may do without a prefab, but one that is named has to exist.
        EXPECT_TRUE(kind.prefab_name.empty() || Exists(kind.prefab_name, TypeOf<GameObject>())) << kind.uid;
        // A pickup plays its sound as it is; a strike adds the judgement.
        const bool isItem = kind.type == GameGlobal::NODE_TYPE_HP || kind.type == GameGlobal::NODE_TYPE_MUSIC;
        const std::vector<std::string> endings =
            isItem ? std::vector<std::string>{""} : std::vector<std::string>{"_perfect", "_great"};
        // A key_audio of "0" asks for no sound. Otherwise a strike with the sound "hit" needs
        // "hit_perfect" and "hit_great", and a pickup only "hit".
        for (const std::string& ending : kind.key_audio == "0" ? std::vector<std::string>() : endings)
            EXPECT_TRUE(Exists(kind.key_audio + ending, TypeOf<AudioClip>())) << kind.uid;
    }

    const std::vector<std::string> charts = ChartNames();
    // An exact count: a chart that is added or removed has to be entered here as well.
    EXPECT_EQ(charts.size(), 25u);
    for (const std::string& name : charts) {
        SCOPED_TRACE(name);
        const Ref<iBMSCManager::BMS> chart = iBMSCManager::instance().Load(name, true);
        ASSERT_TRUE(chart);
        EXPECT_TRUE(Exists(chart->Header("GENRE").value_or(""), TypeOf<GameObject>()));
        // The header holds a file name, while assets are found by bare name, so the folder and the
        // extension are cut off: "music/song.ogg" becomes "song".
        EXPECT_TRUE(
            Exists(std::filesystem::path(chart->Header("WAV10").value_or("")).stem().string(), TypeOf<AudioClip>()));
        const std::string stage = chart->Header("GENRE").value_or("");
        for (const iBMSCManager::BMS::Note& note : chart->notes) {
            // A value of "00" marks an empty place, not a note.
            const bool isNote = std::ranges::count(NOTE_CHANNELS, note.tone) > 0 && note.value != "00";
            // A value may belong to the chart's own stage or to the kinds shared under "0". A
            // value known only on another stage fails.
            EXPECT_TRUE(!isNote || kinds.contains({stage, note.value}) || kinds.contains({"0", note.value}))
                << "no kind of note has the value " << note.value << ", at " << note.time << " s";
        }
        // The check above reads raw values; this one makes sure that they also survive the
        // conversion into notes.
        EXPECT_GT(chart->GetNoteDatas().size(), 50u);
    }
    // Stands after the loop so that it covers the reading and converting of the whole chart
    // folder.
    ExpectNoWarnings();
    for (const Json& song : *tables().GetJson("ALBUM1", false)) {
        for (const int difficulty : {1, 2, 3}) {
            // A song's three charts are its noteJson followed by 1, 2 or 3.
            const std::string chart = fmt::format("{}{}", song["noteJson"].get<std::string>(), difficulty);
            EXPECT_TRUE(std::ranges::count(charts, chart)) << chart;
            const Ref<iBMSCManager::BMS> headers = iBMSCManager::instance().Load(chart, false);
            // The level is compared as text, so "05" and "5" differ. A chart that fails to load
            // gives nullopt, which equals no string, so it is reported as a failure and not
            // dereferenced.
            EXPECT_EQ(headers ? headers->Header("PLAYLEVEL") : std::nullopt,
                      song[fmt::format("difficulty{}", difficulty)].get<std::string>())
                << chart;
        }
    }
}

TEST_F(ContentTest, EveryActionOfAnActorHasItsAnimations) {
    int actors = 0;
    for (const AssetFile& file : store().files()) {
        if (file.suffix != "template.json")
            continue;
        const Ref<GameObject> actor = store().Load(file).As<GameObject>();
        const auto actions = actor->GetComponent<SpineActionController>();
        const auto skeleton = actor->GetComponent<SkeletonAnimation>();
        // Templates without an action controller are not actors and need no skeleton.
        if (!actions)
            continue;
        ++actors;
        for (const SkeletActionData& action : actions->actionData) {
            // The skeleton is demanded only once there is an action to play, and without one the
            // lookups below would go through null.
            ASSERT_TRUE(skeleton && skeleton->skeletonData()) << file.path;
            // An action with an empty list would pass the loop below without a single check.
            EXPECT_FALSE(action.actionIdx.empty()) << file.path << ": " << action.name;
            for (const std::string& animation : action.actionIdx)
                EXPECT_TRUE(skeleton->skeletonData()->FindAnimation(animation))
                    << file.path << ": the action " << action.name << " has no animation " << animation;
        }
    }
    EXPECT_GT(actors, 60);
}

} // namespace
} // namespace GameLogic

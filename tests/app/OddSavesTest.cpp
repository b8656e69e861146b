#include <climits>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/JsonUtils.h"
#include "runtime/config/ConfigManager.h"
#include "support/GameTest.h"
#include "support/Hex.h"

// Saves that a player edited by hand, or that damage left readable: each costs at most the field that is odd.

namespace GameLogic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Edits a field as it is saved: a literal with its holder, {"kind": "Constance", "value": {"kind": …, "result": …}}.
using Edit = std::function<void(Json& field)>;

Edit Result(Json result) {
    return [result](Json& field) { field["value"]["result"] = result; };
}

Edit Holder(std::string_view kind, Json result) {
    return [kind, result](Json& field) { field["value"] = {{"kind", kind}, {"result", result}}; };
}

/// A literal where the game keeps none.
Edit Literal(std::string_view kind, Json result) {
    return [kind, result](Json& field) {
        field = {{"kind", "Constance"}, {"value", {{"kind", kind}, {"result", result}}}};
    };
}

Edit RenameTheFirstTemplate(std::string_view uid) {
    return [uid](Json& field) { field["value"]["result"]["items"][0]["uid"] = uid; };
}

/// Adds an element at the start of a saved list.
Edit Prepended(Json element) {
    return [element](Json& field) {
        Json& items = field["value"]["result"]["items"];
        items.insert(items.begin(), element);
    };
}

/// Edits the element at `index` of a saved list.
Edit AtElement(int index, Edit edit) {
    return [=](Json& field) { edit(field["value"]["result"]["items"][index]); };
}

/// Marks what `Renamed` moves. No saved key starts with a nul.
const std::string movedTo("\0moved to", 9);

/// Saves the field or the entry under another name, as a bit flipped in its name leaves it.
Edit Renamed(std::string key) {
    return [key](Json& place) { place = {{movedTo, key}, {"value", place}}; };
}

/// Edits the member `key` of an object, which the edit may move under another name.
void EditMember(Json& object, const std::string& key, const Edit& edit) {
    Json& member = object[key];
    edit(member);
    if (!member.is_object() || !member.contains(movedTo))
        return;
    const Json moved = std::move(member);
    object.erase(key);
    object[moved[movedTo].get<std::string>()] = moved["value"];
}

/// Edits the field `key` of the record at `index` in a saved list.
Edit InRecord(int index, std::string key, Edit edit) {
    return AtElement(index, [=](Json& record) { EditMember(record["fields"], key, edit); });
}

/// A record of no template as the game saves one: each field a literal that takes any value.
Json SavedRecord(const Json& fields) {
    Json record = {{"kind", "Datas::Data"}, {"uid", ""}, {"fields", Json::object()}};
    for (const auto& [key, value] : fields.items())
        record["fields"][key] = {{"kind", "Constance"}, {"value", {{"kind", "Values::Ref"}, {"result", value}}}};
    return record;
}

/// A saved list of records of no template; an element that is no object is saved as it stands.
Edit Records(const Json& elements) {
    return [elements](Json& field) {
        Json items = Json::array();
        for (const Json& element : elements)
            items.push_back(element.is_object() ? SavedRecord(element) : element);
        field["value"]["result"] = {{"kind", "RecordList"}, {"items", items}};
    };
}

/// Replaces the place edited, or a whole entry of the preferences.
Edit Becomes(Json value) {
    return [value](Json& place) { place = value; };
}

/// The entry's text, cut short as a full disk or a lost write would leave it.
Edit CutShort() {
    return [](Json& entry) { entry = entry.get<std::string>().substr(0, entry.get<std::string>().size() / 2); };
}

/// What the edit leaves at this text, a value or a key, becomes these bytes, given in hex: CBOR that JSON has no form
/// for, such as a tag.
constexpr std::string_view SPLICE = "splice:";

Json Splice(std::string_view hex) {
    return std::string(SPLICE) + std::string(hex);
}

/// The bytes with each spliced text replaced.
Bytes Spliced(Bytes bytes) {
    const std::string_view marker = SPLICE;
    for (auto at = std::ranges::search(bytes, marker).begin(); at != bytes.end();
         at = std::ranges::search(bytes, marker).begin()) {
        // A text's length is in its first byte when under 24, or in the byte after 0x78.
        const bool isShort = at[-1] >= 0x60 && at[-1] < 0x78;
        const auto start = isShort ? at - 1 : at - 2;
        const std::size_t length = isShort ? at[-1] - 0x60 : at[-1];
        const Bytes raw = Hex(std::string(at + marker.size(), at + length));
        const auto end = at + static_cast<std::ptrdiff_t>(length);
        bytes.insert(bytes.erase(start, end), raw.begin(), raw.end());
    }
    return bytes;
}

/// A path without a data object's field names an entry of the preferences, which an edit damages.
bool IsWholeEntry(std::string_view path) {
    return !path.empty() && path.find('/') == std::string_view::npos;
}

/// A saved list of numbers, where the game keeps texts.
Edit Numbers(const Json& items) {
    return Result({{"kind", "IntList"}, {"items", items}});
}

class OddSavesTest : public GameTest {
protected:
    OddSavesTest() {
        KeepSaves();
        Play("until clickable BtnStart\nset Account/IsNew false\nraise Game/Save\nwait 0.1");
        StopGame();
        KeepPlayer();
    }

    /// What is saved now becomes the player that `WriteSaves` starts from.
    void KeepPlayer() { m_Player = ReadSaves(); }

    /// A field as the player saved it.
    Json SavedField(std::string_view name, const std::string& key) const {
        const std::string& entry = m_Player.at(std::string(name));
        return ParseCbor(JsonUtils::Deserialize<Bytes>(entry), name).value(key, Json());
    }

    std::map<std::string, std::string> ReadSaves() const {
        Preferences preferences;
        preferences.Open(m_Options.game.savesFolder);
        std::map<std::string, std::string> entries;
        for (const char* key : {"Account", "GameConfig", "Achievement", "StageAchievement", "Task"})
            entries[key] = preferences.GetString(key);
        return entries;
    }

    /// The player as they were, but for one field, or for a whole entry of the preferences when the path names one.
    void WriteSaves(std::string_view path, const Edit& edit) const {
        {
            Preferences preferences;
            preferences.Open(m_Options.game.savesFolder);
            for (const auto& [key, entry] : m_Player) {
                const Bytes bytes = JsonUtils::Deserialize<Bytes>(entry);
                Json saved = ParseCbor(bytes, key);
                if (path.starts_with(key + '/'))
                    EditMember(saved, std::string(path.substr(key.size() + 1)), edit);
                preferences.SetString(key, JsonUtils::Serialize(Spliced(Json::to_cbor(saved))));
            }
        }
        if (IsWholeEntry(path)) {
            Json file = ReadPreferences();
            EditMember(file, std::string(path), edit);
            std::ofstream(preferencesFile()) << file.dump(2);
        }
    }

    std::filesystem::path preferencesFile() const { return m_Options.game.savesFolder / "preferences.json"; }

    Json ReadPreferences(const std::string& name = "preferences.json") const {
        std::ifstream file(m_Options.game.savesFolder / name);
        return Json::parse(file);
    }

    std::vector<std::string> TakeWarnings() {
        std::vector<std::string> warnings;
        for (const std::string& line : TakeOutput()) {
            if (line.find(R"("log":"warning")") != std::string::npos)
                warnings.push_back(line);
        }
        return warnings;
    }

private:
    std::map<std::string, std::string> m_Player;
};

TEST_F(OddSavesTest, AnOddFieldFallsBackWithOneWarningAndPlayGoesOn) {
    const struct {
        std::string_view path;
        Edit edit;
        std::string_view expected;
        bool isWarned;
    } cases[] = {
        {"Account/SelectedRoleIndex", Result(42), "0", true},
        {"Account/SelectedRoleIndex", Result(-1), "0", true},
        {"Account/SelectedRoleIndex", Holder("Values::String", "two"), "0", true},
        {"Account/SelectedRoleIndex", Result(3), "0", true},
        {"Account/SelectedElfinIndex", Result(42), "-1", true},
        {"Account/SelectedElfinIndex", Result(3), "-1", true},
        {"Account/SelectedAlbumIndex", Result(-3), "0", true},
        {"Account/SelectedMusicIndex", Result(42), "0", true},
        {"Account/SelectedDifficulty", Result(9), "1", true},
        {"Account/Language", Result("Klingon"), R"("English")", true},
        {"Account/Region", Result("Nowhere"), R"("Others")", true},
        // The first option serves, as it does for a region never saved.
        {"Account/Region", Holder("Values::Ref", nullptr), R"("")", true},
        {"GameConfig/Offset", Result("abc"), "0", true},
        {"GameConfig/Offset", Holder("Values::String", "abc"), "0", true},
        {"GameConfig/Offset", Result(12.5), "12.5", false},
        {"GameConfig/Offset", Holder("Values::Integer", 30), "30", false},
        {"Account/Exp", Holder("Values::Float", 150.5), "150", false},
        {"Account/Exp", Result("150"), "150", false},
        {"Account/Exp", Result("lots"), "0", true},
        {"Account/Exp", Result(-500), "0", true},
        {"GameConfig/MusicVolume", Result(-5), "100", true},
        {"Account/Level", Literal("Values::Integer", 99), "1", true},
        {"Account/Messages", Holder("Values::String", "none"), "[]", true},
        {"Account/UnlockAlbums", Result({{"kind", "TextList"}, {"items", {"first"}}}), "[0]", true},
        // Values that name nothing that the game has leave their lists.
        {"Account/UnlockAlbums", Result({{"kind", "IntList"}, {"items", {0, 7}}}), "[0]", true},
        {"Achievement/easy_pass", Result({{"kind", "TextList"}, {"items", {"0-0_1", "0-0_x"}}}), R"(["0-0_1"])", true},
        {"StageAchievement/stage_achievements", Result({{"kind", "TextList"}, {"items", {"0-0-easy-0", "x"}}}),
         R"(["0-0-easy-0"])", true},
        // The courier leaves the list, and comes back as a new player has it.
        {"Account/Items", RenameTheFirstTemplate("Itex"),
         R"([{"type": "character", "index": 0, "count": 2, "new": false, "lockNew": false, "chipAmount": 2,)"
         R"( "rarity": "c", "isUnlock": true, "isSkin": true}, {"type": "loading", "index": 0, "count": 2,)"
         R"( "new": false, "lockNew": false, "chipAmount": 2, "rarity": null, "isUnlock": true, "isSkin": false}])",
         true},
    };
    for (const auto& [path, edit, expected, isWarned] : cases) {
        SCOPED_TRACE(testing::Message() << path << ", to be " << expected);
        WriteSaves(path, edit);
        TakeOutput();
        StartGame();
        EXPECT_NO_THROW(Play(fmt::format("wait 0.1\nexpect {} {}", path, expected)));
        const std::vector<std::string> warnings = TakeWarnings();
        // And the file as it was is kept before the mend is written.
        if (isWarned)
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(path), HasSubstr("preferences.json.damaged-")));
        else
            EXPECT_THAT(warnings, IsEmpty());

        // Into a battle whose clock runs; the fixture fails on any error logged on the way.
        EXPECT_NO_THROW(
            Play("until clickable BtnStart\nclick BtnStart\nuntil clickable BtnEnter\n"
                 "raise Game/BattleStart\nuntil scene GameMain\nat 2000"));
        StopGame();
    }
}

TEST_F(OddSavesTest, ASaveOfALaterVersionIsSetAsideBeforeTheDefaultsReplaceIt) {
    const std::filesystem::path folder = m_Options.game.savesFolder;
    // A later game may keep fields and entries that this one doesn't know.
    WriteSaves("Account/Exp", Renamed("Experience"));
    {
        Preferences preferences;
        preferences.SetString("Chartnames", "[]");
        preferences.Open(folder);
        preferences.SetString("DatasVersion", "9");
        preferences.Flush();
    }
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream stream(file);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    const std::string later = read(folder / "preferences.json");
    TakeOutput();
    StartGame();
    Play("wait 0.1\nexpect Account/IsNew true");

    std::vector<std::filesystem::path> asides;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "preferences.json")
            asides.push_back(entry.path());
    }
    ASSERT_THAT(asides, testing::SizeIs(1));
    EXPECT_EQ(read(asides[0]), later);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(asides[0].string())));
}

/// A save that a player has made something of, odd in one value. The row starts the game on it and again at once, then
/// plays it from the title to a won battle and back to the menu, and expects it to lose that value at most, with one
/// warning. A row that damages a whole entry expects it to cost that entry, with one error. Either way the file as it
/// was is kept beside the new one, and no later start has anything to tell.
struct OddSave {
    std::string name;
    /// The field edited. In "Task/{streak}" the uid of a task held with a streak stands for "{streak}".
    std::string path;
    Edit edit;
    /// What the one warning of the row names, or for a row that damages a whole entry, its one error; empty for none.
    /// The copy of the file as it was is told of after it.
    std::string warning;
    /// The experience that the menus hand out before the battle, if the row knows it.
    std::optional<double> gain;
    /// Commands for the menus before the battle, and after it.
    std::string atHome;
    std::string atEnd;
};

void PrintTo(const OddSave& row, std::ostream* out) {
    *out << row.name;
}

double Number(const Json& value) {
    return value.is_number() ? value.get<double>() : std::nan("");
}

/// What a player must never lose for an odd value elsewhere.
struct Progress {
    Json exp, level, items, role, passCount, highest, tasks, stages, albums;
};

class OddSaveOfAPlayerTest : public OddSavesTest, public testing::WithParamInterface<OddSave> {
protected:
    OddSaveOfAPlayerTest() {
        // A won battle leaves a best score, statistics, tasks with streaks and a level-up, all handed out.
        StartGame();
        Play("until clickable BtnStart\nclick BtnStart");
        Settle("BtnEnter");
        m_NewPlayer = ReadProgress();
        PlayABattle();
        Play("raise Game/Save\nwait 0.1");
        m_Before = ReadProgress();
        StopGame();
        KeepPlayer();
    }

    void TearDown() override {
        // A fault can log an error every frame: the count and the first say enough.
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), 0u) << "errors logged, the first: " << (errors.empty() ? "" : errors.front());
    }

    /// The uid of the first task held whose streak is not empty.
    std::string HeldStreak() const {
        const Json held = SavedField("Task", "Tasks");
        for (const Json& uid : held["value"]["result"]["items"]) {
            if (!SavedField("Task", uid.get<std::string>())["value"]["result"]["items"].empty())
                return uid;
        }
        throw std::runtime_error("the player holds no task with a streak");
    }

    std::string Resolve(std::string text) const {
        if (const size_t at = text.find("{streak}"); at != std::string::npos)
            text.replace(at, 8, HeldStreak());
        return text;
    }

    /// Starts the game again, keeping every line from its first frame on.
    void Restart() {
        StopGame();
        TakeOutput();
        m_Lines.clear();
        StartGame();
    }

    Json Print(std::string_view name) {
        Play(fmt::format("print {}", name));
        Collect();
        for (auto line = m_Lines.rbegin(); line != m_Lines.rend(); ++line) {
            const Json object = Json::parse(*line);
            if (object.value("print", "") == name)
                return object["value"];
        }
        throw std::runtime_error("nothing printed for " + std::string(name));
    }

    std::vector<std::string> Warnings() {
        Collect();
        std::vector<std::string> warnings;
        std::ranges::copy_if(m_Lines, std::back_inserter(warnings), [](const std::string& line) {
            return line.find(R"("log":"warning")") != std::string::npos;
        });
        return warnings;
    }

    /// Lets the game run, pressing BtnDone and BtnCollect as they come, until `target` can be clicked and nothing is
    /// being handed out. A player waits a minute at most.
    void Settle(const std::string& target) {
        const Milliseconds end = host().now() + 60'000;
        while (host().now() < end) {
            // A player with many passes is asked to rate the game, which is no lock.
            if (Service<Application>().openAlert())
                Play("answer \"Not now\"\nwait 0.5");
            // A press lets the panel play its way out before the next one.
            else if (IsClickable("BtnDone"))
                Play("click BtnDone\nwait 0.5");
            else if (IsClickable("BtnCollect"))
                Play("click BtnCollect\nwait 0.5");
            else if (IsClickable(target) && !IsShown("PnlRewards/Usher"))
                return;
            else
                Play("wait 0.1");
        }
        throw std::runtime_error("locked: " + target + " could not be clicked for a minute; shown: " + ShownButtons() +
                                 "; last heard: " + LastEvents());
    }

    /// From the menu to a won battle, and back to the menu.
    void PlayABattle() {
        Play("raise Game/BattleStart\nperform");
        Settle("BtnContinue");
        Play("click BtnContinue");
        Settle("PnlStage/TitleBar/BtnBack");
        Play("click PnlStage/TitleBar/BtnBack");
        Settle("BtnEnter");
    }

    Progress ReadProgress() {
        return {Print("Account/Exp"),
                Print("Account/Level"),
                Print("Account/Items"),
                Print("Account/SelectedRoleIndex"),
                Print("Achievement/pass_count"),
                Print("Achievement/highest"),
                Print("Task/Tasks"),
                Print("Account/UnlockStages"),
                Print("Account/UnlockAlbums")};
    }

    /// Every courier, picture, song and album that a new player can choose stays open, however odd the save.
    void ExpectNoLessThanANewPlayer(const Progress& progress) const {
        for (const Json& item : m_NewPlayer.items) {
            const Json kept = Find(progress.items, {{"type", item["type"]}, {"index", item["index"]}});
            if (item.value("isUnlock", false)) {
                EXPECT_EQ(kept.value("isUnlock", false), true) << item << " is not owned: " << progress.items;
            }
        }
        for (const Json& stage : m_NewPlayer.stages) {
            EXPECT_FALSE(Find(progress.stages, {{"index", stage["index"]}}).empty())
                << "the song " << stage["index"] << " is locked: " << progress.stages;
        }
        for (const Json& album : m_NewPlayer.albums)
            EXPECT_NE(std::ranges::find(progress.albums, album), progress.albums.end()) << "the album " << album;
    }

    /// Whether the edit of that path, a field or a whole entry, may cost the field.
    static bool Touches(const std::string& edited, std::string_view field) {
        return edited == field || field.starts_with(edited + '/');
    }

    /// Compares the player as loaded with the player before the edit, but for the field that was edited.
    void ExpectKeptByTheLoad(const Progress& loaded, const std::string& edited) const {
        if (!Touches(edited, "Account/Exp")) {
            EXPECT_EQ(loaded.exp, m_Before.exp);
        }
        if (!Touches(edited, "Achievement/pass_count")) {
            EXPECT_EQ(loaded.passCount, m_Before.passCount);
        }
        EXPECT_EQ(loaded.role, m_Before.role);
        // A refresh that is due draws a task beside those held.
        if (Touches(edited, "Task/RefreshTime")) {
            EXPECT_THAT(loaded.tasks, testing::IsSupersetOf(m_Before.tasks));
        } else if (!Touches(edited, "Task/Tasks")) {
            EXPECT_EQ(loaded.tasks, m_Before.tasks);
        }
        // Experience handed out in the menus can bring items, so they are compared as a battle's are.
        Progress before = m_Before;
        if (Touches(edited, "Account/Items"))
            before.items = loaded.items;
        if (Touches(edited, "Account/Exp"))
            before.exp = loaded.exp;
        if (Touches(edited, "Achievement/highest"))
            before.highest = loaded.highest;
        ExpectKeptByTheBattle(before, loaded);
    }

    /// What a won battle may only add to.
    static void ExpectKeptByTheBattle(const Progress& before, const Progress& after) {
        EXPECT_GE(Number(after.level), 1) << after.level;
        EXPECT_THAT(Number(after.exp), testing::AllOf(testing::Ge(Number(before.exp)), testing::Le(INT_MAX)))
            << after.exp;
        EXPECT_THAT(Find(after.items, {{"type", "character"}, {"index", after.role}}).value("isUnlock", false), true)
            << "the courier taken along is not owned: " << after.items;
        for (const Json& item : before.items) {
            const Json kept = Find(after.items, {{"type", item["type"]}, {"index", item["index"]}});
            EXPECT_GE(Number(kept.value("count", Json())), Number(item["count"])) << item;
        }
        for (const Json& best : before.highest) {
            const Json kept = Find(after.highest, {{"uid", best["uid"]}});
            EXPECT_GE(Number(kept.value("score", Json())), Number(best["score"])) << best;
        }
        ExpectValidTasks(after.tasks);
    }

    std::vector<std::string> m_Lines;
    /// As a new game starts the player, before the battle that the fixture plays.
    Progress m_NewPlayer;
    Progress m_Before;

private:
    void Collect() { std::ranges::move(TakeOutput(), std::back_inserter(m_Lines)); }

    /// The first of the records that has those fields, or null.
    static Json Find(const Json& records, const Json& fields) {
        for (const Json& record : records) {
            const auto matches = [&](const auto& field) { return record.value(field.key(), Json()) == field.value(); };
            if (record.is_object() && std::ranges::all_of(fields.items(), matches))
                return record;
        }
        return Json::object();
    }

    static void ExpectValidTasks(const Json& held) {
        ASSERT_TRUE(held.is_array()) << held;
        EXPECT_LE(held.size(), 3u) << held;
        const ConfigManager::Table table = ConfigManager::instance().GetJson("task", false);
        for (const Json& uid : held) {
            const auto isRow = [&](const Json& row) { return row.value("uid", Json()) == uid; };
            EXPECT_TRUE(std::ranges::any_of(*table, isRow)) << uid << " is no task";
        }
    }

    static std::vector<Handle<GameObject>> Shown(const std::string& name) {
        std::vector<Handle<GameObject>> shown;
        for (const Handle<Transform>& transform : World::FindComponents<Transform>()) {
            GameObject& object = transform->gameObject();
            if ((name.empty() || ('/' + object.path()).ends_with('/' + name)) && ScreenSpace::IsShown(object))
                shown.push_back(&object);
        }
        return shown;
    }

    static bool IsShown(const std::string& name) { return !Shown(name).empty(); }

    /// For the report of a lock: the events raised in the last few seconds.
    std::string LastEvents() {
        Collect();
        std::string events;
        const std::size_t first = m_Lines.size() > 12 ? m_Lines.size() - 12 : 0;
        for (std::size_t line = first; line < m_Lines.size(); ++line)
            events += m_Lines[line] + '\n';
        return events;
    }

    /// For the report of a lock.
    static std::string ShownButtons() {
        std::string buttons;
        for (const Handle<GameObject>& object : Shown("")) {
            if (object->name().starts_with("Btn"))
                buttons += object->path() + (IsClickable(object) ? " " : " (not clickable) ");
        }
        return buttons;
    }

    /// As the driver's "until clickable" sees it.
    static bool IsClickable(const Handle<GameObject>& object) {
        const Handle<Selectable> control = object->GetComponentInParent<Selectable>();
        return EventSystem::current() && !EventSystem::FindCover(*object) && (!control || control->IsInteractable());
    }

    static bool IsClickable(const std::string& name) {
        return std::ranges::any_of(Shown(name), [](const Handle<GameObject>& object) { return IsClickable(object); });
    }
};

TEST_P(OddSaveOfAPlayerTest, CostsOnlyTheOddValue) {
    const OddSave& row = GetParam();
    const std::string path = Resolve(row.path);
    WriteSaves(path, row.edit);
    const Json written = ReadPreferences();
    Restart();
    // An error is told as it was logged, and a warning as its line of output, where a quote is escaped: the row for
    // a damaged entry names it in quotes, which only an error matches.
    std::vector<std::string> told = TakeErrors();
    // A start that saves nothing writes what it mended all the same.
    Play("wait 0.1");
    std::ranges::move(Warnings(), std::back_inserter(told));
    Restart();
    Play("until clickable BtnStart\nclick BtnStart");
    Settle("BtnEnter");
    const Progress loaded = ReadProgress();
    if (row.gain) {
        EXPECT_EQ(Number(loaded.exp), std::min(Number(m_Before.exp) + *row.gain, double{INT_MAX}))
            << "after what the menus handed out";
        Progress ungained = loaded;
        ungained.exp = m_Before.exp;
        ExpectKeptByTheLoad(ungained, path);
    } else {
        ExpectKeptByTheLoad(loaded, path);
    }
    ExpectNoLessThanANewPlayer(loaded);

    Play(row.atHome);
    PlayABattle();
    Play(row.atEnd);
    const Progress won = ReadProgress();
    ExpectKeptByTheBattle(loaded, won);
    ExpectNoLessThanANewPlayer(won);
    EXPECT_EQ(Number(won.passCount), std::min(Number(loaded.passCount) + 1, double{INT_MAX})) << won.passCount;
    std::ranges::move(Warnings(), std::back_inserter(told));
    if (row.warning.empty()) {
        EXPECT_THAT(told, IsEmpty());
    } else {
        EXPECT_THAT(told, ElementsAre(HasSubstr(Resolve(row.warning)), HasSubstr("preferences.json.damaged-1")));
        EXPECT_EQ(ReadPreferences("preferences.json.damaged-1"), written) << "the file as it was, kept";
    }

    // What the game saved is no longer odd.
    Restart();
    Play("wait 0.1");
    EXPECT_THAT(Warnings(), IsEmpty()) << "when the game starts again";
    EXPECT_EQ(Print("Account/Exp"), won.exp);
}

constexpr long long BIT_31 = 1LL << 31;
const std::string openCouriers = "click BtnRole\nuntil visible PnlRole\nwait 1\nclick MenuBar/BtnBack";

const OddSave oddSaves[] = {
    {"NothingOdd", "", {}, "", 0},

    // Records in saved lists. A number field of a record takes a number or its text, as a data object's own does.
    {"NoticeCountAsText", "Account/Messages", Records({{{"type", "exp"}, {"count", "50"}}}), "", 50},
    {"NoticeCountAsAFraction", "Account/Messages", Records({{{"type", "exp"}, {"count", 250.5}}}), "", 250},
    {"NoticeCountAsWords", "Account/Messages", Records({{{"type", "exp"}, {"count", "lots"}}}), "Account/Messages", 0},
    {"TaskNoticeWithANumberForItsUid", "Account/Messages", Records({{{"type", "task"}, {"uid", 5}}}),
     "Account/Messages", 0},
    {"NoticeWithoutAType", "Account/Messages", Records({{{"count", 30}}}), "Account/Messages", 0},
    {"NoticeOfAnUnknownType", "Account/Messages", Records({{{"type", "parcel"}, {"count", 30}}}), "Account/Messages",
     0},
    {"NoticeThatTakesExperienceAway", "Account/Messages", Records({{{"type", "exp"}, {"count", -40}}}),
     "Account/Messages", 0},
    {"NoticeOfATaskThatTheTableLacks", "Account/Messages", Records({{{"type", "task"}, {"uid", "9-9-9"}}}),
     "Account/Messages", 0},
    {"ANumberAmongTheNotices", "Account/Messages", Records({5, {{"type", "unlockRole"}}}),
     R"(Account/Messages[0]\" can't be read, so it leaves its list: expected a record)", 0},
    {"NoticesAsTexts", "Account/Messages", Result({{"kind", "TextList"}, {"items", {"exp", "a"}}}), "Account/Messages"},
    {"NoNotices", "Account/Messages", Holder("Values::Ref", nullptr), "Account/Messages"},
    {"ANoticeWhoseFieldsAreAList", "Account/Messages",
     Result({{"kind", "RecordList"}, {"items", {{{"kind", "Datas::Data"}, {"uid", ""}, {"fields", {1, 2}}}}}}),
     "Account/Messages", 0},
    {"TextAmongTheNotices", "Account/Messages", Records({"exp", {{"type", "exp"}, {"count", 20}}}), "Account/Messages",
     20},
    {"ItemLockNewAsOne", "Account/Items", InRecord(0, "lockNew", Result(1)), "Account/Items", {}, openCouriers},
    {"ItemLockNewAsAnInteger",
     "Account/Items",
     InRecord(0, "lockNew", Holder("Values::Integer", 1)),
     "Account/Items",
     {},
     openCouriers},
    {"ItemOfARowThatTheTableLacks", "Account/Items", InRecord(1, "index", Result(99)), "Account/Items"},
    {"ItemCountAsText", "Account/Items", InRecord(1, "count", Holder("Values::String", "2")), ""},
    {"ItemCountAsWords", "Account/Items", InRecord(1, "count", Holder("Values::String", "many")), "Account/Items"},
    {"BestScoreAsWords", "Achievement/highest", InRecord(0, "score", Result("abc")), "Achievement/highest"},
    // A field that is there but empty takes its default, which readers can read.
    {"CourierCountEmpty", "Account/Items", InRecord(0, "count", Becomes(nullptr)), "Account/Items[0]/count"},
    {"BestScoreEmpty", "Achievement/highest", InRecord(0, "score", Result(nullptr)), "Achievement/highest[0]/score"},
    {"OpenedSongNewEmpty", "Account/UnlockStages", InRecord(0, "new", Holder("Values::Ref", nullptr)),
     "Account/UnlockStages[0]/new"},
    {"AnOpenedSongThatTheAlbumLacks", "Account/UnlockStages", InRecord(2, "index", Result(99)),
     "Account/UnlockStages[2]"},
    {"ABestScoreOfAChartThatTheGameLacks", "Achievement/highest", Prepended(SavedRecord({{"uid", "x"}, {"score", 5}})),
     "Achievement/highest[0]"},
    {"AnAchievementThatTheTableLacks", "Achievement/achievements", Prepended("x"), "Achievement/achievements[0]"},
    {"TaskTimeUnreadable", "Task/RefreshTime", Result(R"("2030-01-01T18:01:38.0162$60")"), "Task/RefreshTime"},
    {"FailCountAsAList", "Achievement/fail_count", Records({{{"uid", "0-0_1"}, {"count", {1, 2}}}}),
     "Achievement/fail_count"},

    // Names that the game doesn't keep, as a bit flipped in a name leaves them.
    {"ExpUnderAnotherName", "Account/Exp", Renamed("Dxp"), "Account/Dxp"},
    {"PassCountUnderAnotherName", "Achievement/pass_count", Renamed("pass_counu"), "Achievement/pass_counu"},
    {"BestComboUnderAnotherName", "Achievement/highest", InRecord(0, "combo", Renamed("combp")),
     "Achievement/highest[0]/combp"},
    {"AStreakOfATaskThatTheTableLacks", "Task/9-9-9",
     Literal("Values::List", {{"kind", "RecordList"}, {"items", Json::array()}}), "Task/9-9-9"},
    {"ACounterOfAStageAchievementThatTheTableLacks", "StageAchievement/0-0-normal-9", Literal("Values::Ref", 1),
     "StageAchievement/0-0-normal-9"},
    {"TasksUnderAnotherName", "Task", Renamed("Tasu"), "Tasu"},
    {"AnEntryThatTheGameDoesntKeep", "Chartnames", Becomes(R"(["lantern_run_map1"])"), "Chartnames"},
    {"ARecordUnderANameThatTheGameDoesntKeep", "Chartnames", Becomes(R"({"lantern_run_map1": 1})"),
     R"(Chartnames\" is not one that the game keeps)"},
    // Every entry that the game keeps beside its data objects is read again.
    {"AutoPlaySaved", "IsAutoPlay", Becomes("False"), ""},

    // Keys that the game adds beyond a data object's own fields.
    {"StreakAsANumber", "Task/{streak}", Result(5), "Task/{streak}"},
    {"StreakCountAsWords", "Task/{streak}", InRecord(0, "count", Result("abc")), "Task/{streak}"},
    {"StageCounterAsWords",
     "StageAchievement/0-0-normal-0",
     Literal("Values::Ref", "abc"),
     "StageAchievement/0-0-normal-0",
     {},
     "set Account/SelectedDifficulty 2",
     "expect StageAchievement/0-0-normal-0 1"},
    {"StageCounterAsAList",
     "StageAchievement/0-0-normal-0",
     Literal("Values::Ref", {2}),
     "StageAchievement/0-0-normal-0",
     {},
     "set Account/SelectedDifficulty 2",
     "expect StageAchievement/0-0-normal-0 1"},
    {"StageCounterAsText",
     "StageAchievement/0-0-normal-0",
     Literal("Values::Ref", "1"),
     "",
     {},
     "set Account/SelectedDifficulty 2",
     "expect StageAchievement/0-0-normal-0 2"},

    // A saved list read one way only.
    {"TasksAsNumbers", "Task/Tasks", Numbers({1, 2}), "Task/Tasks"},
    {"ATaskThatTheTableLacks", "Task/Tasks", Result({{"kind", "TextList"}, {"items", {"9-9-9"}}}), "Task/Tasks"},
    {"NothingAmongTheTasks", "Task/Tasks", Result({{"kind", "HolderList"}, {"items", {nullptr}}}), "Task/Tasks"},
    {"EasyPassesAsNumbers",
     "Achievement/easy_pass",
     Numbers({1}),
     "Achievement/easy_pass",
     {},
     "",
     R"(expect Achievement/easy_pass ["0-0_1"])"},
    {"AchievementsAsNumbers", "Achievement/achievements", Numbers({1}), "Achievement/achievements"},
    {"FullCombosAsNumbers",
     "Achievement/full_combo_music",
     Numbers({1}),
     "Achievement/full_combo_music",
     {},
     "",
     R"(expect Achievement/full_combo_music ["0-0_1"])"},
    {"StageAchievementsAsNumbers", "StageAchievement/stage_achievements", Numbers({1}),
     "StageAchievement/stage_achievements"},

    // Numbers over 32 bits.
    {"ExpOver32Bits", "Account/Exp", Result(BIT_31), "Account/Exp", {}, "expect Account/Exp 0"},
    {"PassCountOver32Bits",
     "Achievement/pass_count",
     Result(BIT_31 * 2 + 1),
     "Achievement/pass_count",
     {},
     "",
     "expect Achievement/pass_count 1"},
    {"NoticeCountOver32Bits", "Account/Messages", Records({{{"type", "exp"}, {"count", 1LL << 40}}}),
     "Account/Messages", 0},
    {"OffsetOver32Bits",
     "GameConfig/Offset",
     Result(BIT_31 * 4),
     "GameConfig/Offset",
     {},
     "expect GameConfig/Offset 0"},

    // Counts and scores below zero, which the game never saves.
    {"PassCountBelowZero",
     "Achievement/pass_count",
     Result(-3),
     "Achievement/pass_count",
     {},
     "",
     "expect Achievement/pass_count 1"},
    {"BestScoreBelowZero", "Achievement/highest", InRecord(0, "score", Result(-100)), "Achievement/highest[0]/score"},

    // Sums stop at the largest number.
    {"NoticeOfTheLargestExp", "Account/Messages", Records({{{"type", "exp"}, {"count", INT_MAX}}}), "", INT_MAX, "",
     "expect Account/Exp 2147483647"},
    {"ExpNearTheLargest", "Account/Exp", Result(INT_MAX - 10), "", {}, "", "expect Account/Exp 2147483647"},
    {"PassCountAtTheLargest",
     "Achievement/pass_count",
     Result(INT_MAX),
     "",
     {},
     "",
     "expect Achievement/pass_count 2147483647"},

    // Values that the bytes hold and JSON has no form for.
    {"ExpAsUndefined", "Account/Exp", Result(Splice("f7")), "Account/Exp"},
    {"ExpOf64BitsAndMore", "Account/Exp", Result(Splice("c2 49 01 00 00 00 00 00 00 00 00")), "Account/Exp"},
    {"ExpBelowTheSmallestOf64Bits", "Account/Exp", Result(Splice("3b ff ff ff ff ff ff ff ff")), "Account/Exp"},
    {"NoticeCountAsASimpleValue", "Account/Messages", Records({{{"type", "exp"}, {"count", Splice("f0")}}}),
     "Account/Messages", 0},
    {"ATagAmongTheEasyPasses",
     "Achievement/easy_pass",
     Result({{"kind", "TextList"}, {"items", {"0-0_1", Splice("c1 61 78")}}}),
     "Achievement/easy_pass",
     {},
     "",
     R"(expect Achievement/easy_pass ["0-0_1"])"},
    {"ASelfDescribedStreakCount", "Task/{streak}", InRecord(0, "count", Result(Splice("d9 d9 f7 01"))), ""},
    // Tried alone, an element is named by its own place in the list, as the log writes it.
    {"ATextPastTheFirstRunOfAlbums", "Account/UnlockAlbums", Numbers([] {
         Json items(64, 0);
         items.push_back("first");
         return items;
     }()),
     R"(Account/UnlockAlbums[64]\" can't be read, so it leaves its list: expected a whole number)"},
    // What a new player has comes back to a list that lost it.
    {"ItemsFirstUnreadable", "Account/Items", AtElement(0, Becomes(Splice("f7"))), "Account/Items[0]"},
    {"UnlockStagesFirstUnreadable", "Account/UnlockStages", AtElement(0, Becomes(Splice("f7"))),
     "Account/UnlockStages[0]"},
    {"TheOnlyAlbumUnreadable", "Account/UnlockAlbums", Numbers({"first"}), "Account/UnlockAlbums[0]"},
    // A count below a new player's is raised to it.
    {"CourierCountUnderAnotherName", "Account/Items", InRecord(0, "count", Renamed("counu")), "Account/Items[0]/counu"},
    {"LoadingPictureCountBelowZero", "Account/Items", InRecord(1, "count", Result(-1)), "Account/Items[1]/count"},
    {"AnItemFieldWhoseKeyIsANumber", "Account/Items", InRecord(1, "splice:01", Becomes(5)), "is no text"},

    // Values of the right kind that the game can't use, or can read as its own.
    {"BestAccuracyAsNaN", "Achievement/highest", InRecord(0, "accuracy", Result(Splice("f9 7e 00"))),
     "Achievement/highest"},
    {"ExpAsAWholeHalfFloat", "Account/Exp", Result(Splice("f9 5b d0")), "", {}, "expect Account/Exp 250"},
    {"ExpAsAFractionInItsIntegerHolder", "Account/Exp", Result(250.5), "", {}, "expect Account/Exp 250"},

    // Whole entries damaged.
    {"TasksDamaged", "Task", Becomes("!!!***"), R"("Task")"},
    {"TasksAsNoBytes", "Task", Becomes(JsonUtils::Serialize(Bytes{})), R"("Task")"},
    {"ChartNamesAsANumber", "BmsNames", Becomes(5), R"("BmsNames")"},
    {"ChartNamesAsTheListTheirTextSpells", "BmsNames", Becomes({"lantern_run_map1"}), R"("BmsNames")"},
    {"SettingsCutShort", "GameConfig", CutShort(), R"("GameConfig")"},
};

/// A notice of each type as the game sends it to this player, the field that it can't do without, and the experience
/// that it pays.
const struct {
    Json notice;
    std::string_view needs;
    double exp;
} notices[] = {
    {{{"type", "exp"}, {"count", 30}}, "count", 30},
    {{{"type", "level"}, {"count", 1}}, "count", 0},
    {{{"type", "item"}, {"count", 1}}, "count", 0},
    {{{"type", "task"}, {"uid", "1-1-1"}}, "uid", 50},
    {{{"type", "achievement"}, {"uid", "1-1"}}, "uid", 30},
    {{{"type", "stage_achievement"}, {"uid", "0-0-normal-0"}}, "uid", 20},
    {{{"type", "unlockStage"}}, "", 0},
    {{{"type", "unlockLevel"}}, "", 0},
    {{{"type", "unlockRole"}}, "", 0},
    {{{"type", "unlockElfin"}}, "", 0},
    {{{"type", "unloadLoading"}}, "", 0},
};

std::string Capitalised(std::string text) {
    std::erase(text, '_');
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

/// Every notice type against every field that a reader takes from a notice, saved as a value of another kind.
std::vector<OddSave> NoticeRows() {
    const std::pair<std::string, Json> oddFields[] = {{"count", "lots"}, {"uid", 5}};
    std::vector<OddSave> rows;
    for (const auto& [notice, needs, exp] : notices) {
        for (const auto& [key, value] : oddFields) {
            Json odd = notice;
            odd[key] = value;
            const std::string name =
                fmt::format("{}Notice{}OfAnotherKind", Capitalised(notice["type"]), Capitalised(key));
            // A notice without what it needs leaves the queue unpaid.
            const double gain = key == needs ? 0 : exp;
            rows.push_back({name, "Account/Messages", Records(Json::array({odd})), "Account/Messages", gain});
        }
    }
    return rows;
}

std::vector<OddSave> AllRows() {
    std::vector<OddSave> rows(std::begin(oddSaves), std::end(oddSaves));
    std::ranges::move(NoticeRows(), std::back_inserter(rows));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, OddSaveOfAPlayerTest, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<OddSave>& info) { return info.param.name; });

} // namespace
} // namespace GameLogic

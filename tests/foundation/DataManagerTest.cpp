/*
 * Checks how player data is saved, loaded, derived and mended. Tests write through PlayerData,
 * save through DataManager into Preferences, restart, and read again; several alter the stored
 * entry in between to see how little is lost. Each data object is one preferences entry holding
 * CBOR bytes, and formulas are worked out on reading instead of being stored. Damage is told by
 * the log: an entry that can't be read at all gives an error, a single value or element that was
 * replaced or dropped gives a warning. Log lines are taken as they are checked, so the order of
 * the TakeLog calls matters.
 */
#include "foundation/data/DataManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Json.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/FoundationTest.h"
#include "foundation/data/Data.h"
#include "foundation/data/SavedShapes.h"
#include "runtime/config/ConfigManager.h"

namespace QuilloTools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

/// Runs on the game's own data objects.
class DataManagerTest : public FoundationTest {
protected:
    DataManagerTest() { Restart(); }

    // Stands for quitting and starting again: shut down first, then open the stores on the same
    // content and folder. Player data is read at the first access afterwards, not here, so a test
    // can still change preferences or SavedShapes between a restart and its first read.
    void Restart() {
        FrameLoop::Shutdown();
        Service<AssetStore>().Open("content");
        preferences().Open(folder());
    }

    // Without the Save, values set through PlayerData would not be in the preferences that the
    // next start reads.
    void SaveAndRestart() {
        DataManager::instance().Save();
        Restart();
    }

    static Preferences& preferences() { return Service<Preferences>(); }

    // The preference is text that wraps the bytes, so it can't be searched as it is. Once
    // unwrapped, the names of fields and kinds stand in the CBOR as plain text, which is what
    // HasSubstr and rfind rely on.
    static std::string SavedBytes(std::string_view name) {
        const Bytes bytes = JsonUtils::Deserialize<Bytes>(preferences().GetString(name));
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(DataManagerTest, LiteralsSurviveARestartAndFormulasAreRecomputed) {
    EXPECT_EQ(PlayerData::Get<int>("Account/Level"), 1);
    // Reading a value is enough to stamp the version, but the Account entry appears only with a
    // save.
    EXPECT_EQ(preferences().GetString("DatasVersion"), "8");
    EXPECT_FALSE(preferences().HasKey("Account"));

    PlayerData::Set("Account/Exp", 250);
    PlayerData::GetList<std::string>("Task/Tasks")->items.push_back("1-1-1");
    PlayerData::GetList("Task/1-1-1")->items.push_back(Datas::Data::Of({{"clear", 2.0f}}));
    PlayerData::Set("Exp/Judge", "s");
    SaveAndRestart();
    // A key that the game adds, under the uid of a task, as the game describes it.
    Service<SavedShapes>().addedKeys["Task"] = {
        {},
        SavedShapes::Record{[](IData&) {
            // The described default is 0, so the 2 read below has to come from the save.
            return SavedShapes::Fields{{"clear", {0.0f}}};
        }},
        [](std::string_view key) { return key == "1-1-1"; },
    };

    // A path segment after the key has no effect. The lines below derive from 250 at 100 a level:
    // 250 / 100 = 2 full levels make level 3, the 50 left over is CurExp, and 50 / 100 is the
    // rate.
    EXPECT_EQ(PlayerData::Get<int>("Account/Exp/ignored"), 250);
    EXPECT_EQ(PlayerData::Get<int>("Account/Level"), 3);
    EXPECT_EQ(PlayerData::Get<int>("Account/CurExp"), 50);
    EXPECT_EQ(PlayerData::Get<float>("Account/ExpRate"), 0.5f);
    EXPECT_THAT(SavedBytes("Account"), Not(HasSubstr("Level")));
    EXPECT_THAT(PlayerData::GetList<std::string>("Task/Tasks")->items, ElementsAre("1-1-1"));
    EXPECT_EQ(PlayerData::GetList("Task/1-1-1")->At(0)->Item("clear")->result(), Value(2.0f));
    // Exp was set to "s" before the save and is back at its default, so this object doesn't
    // outlast a restart.
    EXPECT_EQ(PlayerData::Get<std::string>("Exp/Judge"), "");
}

TEST_F(DataManagerTest, AnItemSavesItsOwnFieldsAndDerivesTheRest) {
    const Ref<IData> item = Make<Datas::Data>("Item");
    item->Set("type", "loading");
    item->Set("index", 1);
    // The Item template has no such field, so the note must be missing after the restart.
    item->Set("note", 1);
    EXPECT_FALSE(item->Get<bool>("isUnlock"));
    // The item unlocks once its count reaches chipAmount; until then isUnlock is false.
    item->Set("count", item->Get<int>("chipAmount"));
    PlayerData::GetList("Account/Items")->items.push_back(item);
    SaveAndRestart();

    const Ref<RecordList> items = PlayerData::GetList("Account/Items");
    // Two items belong to a new player, and the one pushed above is the third. Only the first is a
    // skin.
    ASSERT_EQ(items->count(), 3u);
    for (const Ref<IData>& each : items->items) {
        EXPECT_TRUE(each->Get<bool>("isUnlock"));
        EXPECT_EQ(each->Get<bool>("isSkin"), each == items->At(0));
    }
    EXPECT_THAT(items->At(0)->Get<std::string>("rarity"), Not(""));
    EXPECT_FALSE(DataUtils::Exists(*items->At(2), "note"));
    EXPECT_THAT(SavedBytes("Account"), Not(HasSubstr("isUnlock")));
}

TEST_F(DataManagerTest, TheSelectionIsDerivedFromTheAlbumAndThePlayersRecords) {
    PlayerData::Set("Account/SelectedMusicIndex", 3);
    // The difficulty picks the config column as well: 3 reads "difficulty3" in row 3 of ALBUM1.
    PlayerData::Set("Account/SelectedDifficulty", 3);
    EXPECT_EQ(PlayerData::Get<std::string>("Account/SelectedMusicUid"), "0-3");
    EXPECT_EQ(PlayerData::Get<int>("Account/SelectedMusicLevel"),
              ConfigManager::instance().GetConfigIntValue("ALBUM1", 3, "difficulty3"));

    EXPECT_FALSE(PlayerData::Get<bool>("Account/IsSelectedMusicUnlock"));
    PlayerData::GetList("Account/UnlockStages")->items.push_back(Datas::Data::Of({{"index", 3}}));
    EXPECT_TRUE(PlayerData::Get<bool>("Account/IsSelectedMusicUnlock"));

    // Only the record whose uid ends in _2 counts for the master stage, and it needs an evaluate
    // of at least 3. The 5 on 0-3_1 therefore unlocks nothing. The list shares the record with
    // this variable, so the Set below changes what the formula sees.
    const Ref<IData> hard = Datas::Data::Of({{"uid", "0-3_2"}, {"evaluate", 2}});
    PlayerData::GetList("Achievement/highest")->items = {Datas::Data::Of({{"uid", "0-3_1"}, {"evaluate", 5}}), hard};
    EXPECT_FALSE(PlayerData::Get<bool>("Account/IsSelectedUnlockMaster"));
    hard->Set("evaluate", 3);
    EXPECT_TRUE(PlayerData::Get<bool>("Account/IsSelectedUnlockMaster"));

    // With no song selected, the formulas give empty results and don't throw.
    PlayerData::Set("Account/SelectedMusicIndex", -1);
    EXPECT_EQ(PlayerData::Get<std::string>("Account/SelectedMusicName"), "");
    EXPECT_FALSE(PlayerData::Get<bool>("Account/IsSelectedUnlockMaster"));
}

TEST_F(DataManagerTest, AVictoryEarnsByItsGradeAndSkill) {
    PlayerData::Set("Exp/Judge", "ss");
    PlayerData::Set("Exp/Skill", 0.5f);
    // Exp/Exp is never set here: it is a formula over the two holders above, and a read right
    // after the sets has to see both.
    EXPECT_EQ(PlayerData::Get<int>("Exp/Exp"), 150);
}

TEST_F(DataManagerTest, AForeignVersionWipesEverything) {
    PlayerData::Set("Account/Exp", 250);
    SaveAndRestart();
    // Both are set before the first read, since that read compares the version and does the
    // wiping. IsAutoPlay is no data object, which shows that loose preferences go too.
    preferences().SetString("DatasVersion", "7");
    preferences().SetString("IsAutoPlay", "True");

    EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 0);
    EXPECT_EQ(preferences().GetString("DatasVersion"), "8");
    for (const char* key : {"Account", "Achievement", "StageAchievement", "Task", "GameConfig", "IsAutoPlay"})
        EXPECT_FALSE(preferences().HasKey(key)) << key;
    // A later game may read them, so the file they were in is kept.
    const std::filesystem::path aside = folder() / "preferences.json.version-7-1";
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr(aside.string())));
    EXPECT_THAT(ReadFile(aside), HasSubstr("Account"));
    // The wiped data has to work on as a new player's would: 100 is one full level, so level 2.
    PlayerData::Set("Account/Exp", 100);
    EXPECT_EQ(PlayerData::Get<int>("Account/Level"), 2);
}

TEST_F(DataManagerTest, EveryResetRestoresTheDefaultsInsideListsToo) {
    // If Reset handed out the default record itself and not a fresh one, the "new" set in one
    // round would still be true in the next.
    for (int round = 0; round < 3; ++round) {
        const Ref<IData> first = PlayerData::GetList("Account/Items")->At(0);
        EXPECT_FALSE(first->Get<bool>("new"));
        first->Set("new", true);
        DataManager::instance().Reset();
    }
}

TEST_F(DataManagerTest, ADamagedEntryCostsOnlyItsOwnObject) {
    PlayerData::Set("Account/Exp", 250);
    PlayerData::Set("GameConfig/Offset", 40);
    SaveAndRestart();
    const std::string whole = preferences().GetString("Account");
    // Wraps raw bytes the way an entry is stored, so that the damage lies in the CBOR and not in
    // the text around it.
    const auto entryOf = [](const std::string& bytes) {
        return JsonUtils::Serialize(Bytes(bytes.begin(), bytes.end()));
    };
    std::string wrongKind = SavedBytes("Account");
    // Both names have seven letters. CBOR stores a string's length ahead of it, so a name of
    // another length would break the whole entry and not just this one value. The last Integer is
    // that of SelectedDifficulty, as the checks at the end show.
    wrongKind.replace(wrongKind.rfind("Integer"), 7, "Vector2");

    // The damage, in order: text cut in half, good text around bytes cut short, arrays nested
    // 100000 deep (0x81 opens an array of one element in CBOR), and no bytes at all. The third
    // would exhaust the stack of a reader that recurses without a limit.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), entryOf(SavedBytes("Account").substr(0, 600)),
                                       entryOf(std::string(100000, '\x81')), entryOf("")}) {
        Restart();
        // Drops the warnings left by the round before, so they can't reach the check after the
        // loop.
        TakeLog(LogLevel::Warning);
        preferences().SetString("Account", damaged);
        EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 0);
        EXPECT_EQ(PlayerData::Get<int>("GameConfig/Offset"), 40);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Account")));
        // The unreadable entry must not stay in the preferences, or the next start would stumble
        // over it again.
        EXPECT_NE(preferences().GetString("Account"), damaged) << "left out";
    }

    // A holder that can't hold what it was saved with costs only its own field.
    Restart();
    // The copy of the file as it was, made as the last mend was written.
    TakeLog(LogLevel::Warning);
    preferences().SetString("Account", entryOf(wrongKind));
    EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 250);
    // The saved value can't go into this holder, so it has its default of 1, while Exp from the
    // same entry is kept.
    EXPECT_EQ(PlayerData::Get<int>("Account/SelectedDifficulty"), 1);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Account/SelectedDifficulty")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DataManagerTest, AValueThatCantBeReadCostsOnlyItsOwnPlaceHoweverDeepItLies) {
    PlayerData::Set("Account/Exp", 250);
    PlayerData::Set("Account/SelectedDifficulty", 2);
    PlayerData::GetList("Account/Messages")->items.push_back(Datas::Data::Of({{"type", "unlockRole"}}));
    PlayerData::GetList("Account/Messages")->items.push_back(Datas::Data::Of({{"type", "unlockElfin"}}));
    SaveAndRestart();
    Json saved = ParseCbor(JsonUtils::Deserialize<Bytes>(preferences().GetString("Account")), "Account");
    // Returns a reference into saved, so assigning to it edits the tree. The operator [] of the
    // JSON library adds a missing key without complaint, so a misspelt name here would alter
    // nothing that the game reads.
    const auto result = [&](std::string_view key) -> Json& { return saved[std::string(key)]["value"]["result"]; };
    // 2147483648 is one more than an int can hold, so the value must be refused and not wrapped to
    // a negative number.
    result("Exp") = std::int64_t{1} << 31;
    result("Items")["items"][0]["fields"]["count"]["value"]["result"] = std::int64_t{1} << 40;
    // An element of an unknown kind is dropped whole, and the list closes up: the second message
    // is found at index 0 below.
    result("Messages")["items"][0]["kind"] = "Datas::Nothing";
    saved["Added"] = {{"kind", "Constance"},
                      {"value", {{"kind", "Values::Integer"}, {"result", std::int64_t{1} << 40}}}};
    // The kind is misspelt on purpose, and it stands where the holder's own kind belongs.
    saved["HasRate"] = {{"kind", "Values::Boolen"}, {"result", true}};
    preferences().SetString("Account", JsonUtils::Serialize(Json::to_cbor(saved)));
    Restart();

    EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 0);
    EXPECT_EQ(PlayerData::Get<int>("Account/SelectedDifficulty"), 2);
    const Ref<RecordList> items = PlayerData::GetList("Account/Items");
    ASSERT_EQ(items->count(), 2u);
    // The item keeps its place and its other fields; only the count falls to zero. The second item
    // still has its 2.
    EXPECT_EQ(items->At(0)->Get<int>("count"), 0);
    EXPECT_EQ(items->At(1)->Get<int>("count"), 2);
    const Ref<RecordList> messages = PlayerData::GetList("Account/Messages");
    ASSERT_EQ(messages->count(), 1u);
    EXPECT_EQ(messages->At(0)->Get<std::string>("type"), "unlockElfin");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                UnorderedElementsAre(HasSubstr("Account/Exp"), HasSubstr("Account/Items[0]/count"),
                                     HasSubstr("Account/Messages[0]"), HasSubstr("Account/Added"),
                                     HasSubstr("Account/HasRate")));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // A key that only the save knew has no default to fall back on, so it must be gone altogether.
    EXPECT_FALSE(DataUtils::Exists(*DataManager::instance().Item("Account"), "Added"));
}

TEST_F(DataManagerTest, EverySavedListGetsBackWhatANewPlayerHasThere) {
    const Ref<RecordList> items = PlayerData::GetList("Account/Items");
    // Leaves a save that lacks the character item, has a count of 0 where a new player has 2, and
    // holds a second "loading" record with the same index.
    items->items.erase(items->items.begin());
    items->At(0)->Set("count", 0);
    const Ref<IData> more = Make<Datas::Data>("Item");
    more->Set("type", "loading");
    more->Set("index", 1);
    more->Set("count", 5);
    items->items.push_back(more);
    PlayerData::GetList("Account/UnlockStages")->items = {Datas::Data::Of({{"index", 1}, {"new", true}}),
                                                          Datas::Data::Of({{"index", 3}, {"new", true}})};
    PlayerData::GetList<int>("Account/UnlockAlbums")->items.clear();
    SaveAndRestart();
    // A record is known by the fields that it can't do without, as the game describes them.
    SavedShapes& shapes = Service<SavedShapes>();
    // The second value in a field's braces marks it as one that identifies the record, the third
    // as a count that may be raised. So type and index together decide which saved record matches
    // a default one.
    shapes.records["Account/Items"] = {[](IData&) {
        return SavedShapes::Fields{{"type", {"", true}}, {"index", {0, true}}, {"count", {0, false, true}}};
    }};
    shapes.records["Account/UnlockStages"] = {[](IData&) {
        return SavedShapes::Fields{{"index", {0, true}}, {"new", {false}}};
    }};

    const auto describe = [](std::string_view path, std::string_view key, std::string_view other) {
        std::vector<std::string> records;
        for (const Ref<IData>& record : PlayerData::GetList(path)->items)
            records.push_back(record->Item(key)->result().ToString() + ' ' + record->Item(other)->result().ToString());
        return records;
    };
    // A count is raised to a new player's, and one above it kept.
    EXPECT_THAT(describe("Account/Items", "type", "count"), ElementsAre("character 2", "loading 2", "loading 5"));
    // Stages 0 and 2 come back with the default False, while 1 and 3 keep the True they were saved
    // with. The result is in order, not with the returned ones at the end.
    EXPECT_THAT(describe("Account/UnlockStages", "index", "new"),
                ElementsAre("0 False", "1 True", "2 False", "3 True"));
    EXPECT_THAT(PlayerData::GetList<int>("Account/UnlockAlbums")->items, ElementsAre(0));
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());

    // What came back is written at once, and the save that lacked it is kept beside it.
    RunFrames();
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("preferences.json.damaged-1")));
}

TEST_F(DataManagerTest, TheFileAsItWasIsKeptBeforeWhicheverSaveFirstWritesAMend) {
    PlayerData::Set("Account/Exp", 250);
    SaveAndRestart();
    // The shutdown comes before the file is read, so that asSaved is what the next start would
    // find on disk.
    FrameLoop::Shutdown();
    const std::filesystem::path file = folder() / "preferences.json";
    const std::string asSaved = ReadFile(file);
    // RestoreDefault mends the value in memory as loading would, and Save passes it on to the
    // preferences.
    const auto mendAndSave = [] {
        PlayerData::RestoreDefault("Account/Exp", "is odd");
        DataManager::instance().Save();
    };
    const struct {
        const char* when;
        std::function<void()> play;
    } cases[] = {
        // As a first run keeps its region and language as it starts, and the game then stops before a frame.
        {"before any frame",
         [&] {
             mendAndSave();
             FrameLoop::Shutdown();
         }},
        // A mend that nothing else saves is written as the game quits.
        {"as the game quits before any frame",
         [&] {
             PlayerData::RestoreDefault("Account/Exp", "is odd");
             Service<Application>().onQuit.Raise();
             FrameLoop::Shutdown();
         }},
        // Whatever the frame drew, it writes the file at its end.
        {"as the frame is drawn",
         [&] {
             // The listener is removed by its id, or the mend would run again whenever a later
             // frame renders.
             const ListenerId listener = FrameLoop::On(FramePhase::Render).Add(mendAndSave);
             RunFrames();
             FrameLoop::On(FramePhase::Render).Remove(listener);
             FrameLoop::Shutdown();
         }},
    };
    const std::filesystem::path copy = folder() / "preferences.json.damaged-1";
    for (const auto& [when, play] : cases) {
        SCOPED_TRACE(when);
        // A copy left from the round before would meet the check below even if this round made
        // none.
        std::filesystem::remove(copy);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before Restart opens it.
        std::ofstream(file) << asSaved;
        Restart();
        EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 250);
        play();
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Account/Exp"), HasSubstr(copy.string())));
        // A missing copy reads as an empty string, which fails the comparison with a plain
        // message.
        EXPECT_EQ(std::filesystem::exists(copy) ? ReadFile(copy) : "", asSaved);
        Restart();
        EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 0) << "the mend is written";
    }
}

TEST_F(DataManagerTest, AListOfOtherElementsGivesWayToItsDefaultHoweverItIsRead) {
    const Ref<IData> account = DataManager::instance().Item("Account");
    const struct {
        const char* way;
        std::function<Ref<List<int>>()> read;
    } readers[] = {
        {"by its path", [] { return PlayerData::GetList<int>("Account/UnlockAlbums"); }},
        {"on its data object", [&] { return account->GetList<int>("UnlockAlbums"); }},
    };
    for (const auto& [way, read] : readers) {
        SCOPED_TRACE(way);
        // Put back in each round, because the read before it has already replaced the list by its
        // default.
        account->Set("UnlockAlbums", Make<List<std::string>>(std::vector<std::string>{"first"}));
        const Ref<List<int>> albums = read();
        ASSERT_TRUE(albums);
        EXPECT_THAT(albums->items, ElementsAre(0));
        EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("Account/UnlockAlbums")));
    }
}

TEST_F(DataManagerTest, ADamagedVersionWipesNothing) {
    PlayerData::Set("Account/Exp", 250);
    SaveAndRestart();
    // This is no number at all. A readable version other than 8 wipes the data, but one that can't
    // be read is only reported, and the player's 250 stays.
    preferences().SetString("DatasVersion", "ei9ht");
    EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), 250);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DatasVersion")));
}

TEST_F(DataManagerTest, TemplatesAndUnknownNamesAreNotPlayerData) {
    // Item is the name of a template: Make<Datas::Data>("Item") works, but there is no one object
    // to look up. Lookups by name give null and an info line, whereas building from an unknown
    // template throws.
    EXPECT_FALSE(DataManager::instance().Item("Item"));
    EXPECT_FALSE(DataManager::instance().GetVariable("Acount/Exp"));
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::IsSupersetOf({"Data with uid Item isn't a singleton", "Data with uid Acount not found!"}));
    EXPECT_THROW(Datas::Data("Iten"), MissingKeyError);
}

} // namespace
} // namespace QuilloTools

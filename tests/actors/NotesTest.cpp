/*
 * Plays small charts to check single notes: where they are drawn, what a miss costs, how her lane
 * decides damage and pickups, and what happens when content is missing. Most tests follow one
 * path: build a chart, run the battle clock to a chosen time, and read health, combo, events or
 * animation there. Tests that alter tables do it between `Prepare` and `Enter`, so that the battle
 * starts with the change.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "actors/ActorTest.h"
#include "actors/boss/Boss.h"
#include "battle/skills/BattleProperty.h"
#include "battle/skills/NoteDataMananger.h"
#include "charts/GameGlobal.h"
#include "charts/notes/NodeConfigReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Reader.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {
namespace {

using testing::IsEmpty;

using NotesTest = ActorTest;

constexpr float STRIKE_X = -3.88f;

TEST_F(NotesTest, EveryNoteIsAtTheStrikePointAtItsTimeAndLeavesAfterwards) {
    std::string chart;
    int time = 3003;
    for (const char* value : {"01", "02", "03", "0A", "0C", "0E", "0H", "21", "22", "23", "13", "15", "18"}) {
        chart += Notes(Air, value, {time}) + Notes(Ground, value, {time + 251});
        time += 502;
    }
    for (const int fps : {30, 70, 240}) {
        m_Options.host.frameRate = fps;
        StartBattle(chart);
        // None of the notes is struck, so the damage is reduced away to keep her alive to the end
        // of the chart.
        BattleProperty::instance().hurtReduce = 100;

        int sightings = 0;
        FrameLoop::On(FramePhase::Render).Add([&] {
            for (const MusicData& note : stage().GetMusicData()) {
                const float ahead = note.tick.ToFloat() - stage().timeFromMusicStart();
                // Only the last 34 ms before the strike count. At 30 fps a frame lasts 33.3 ms, so
                // each of the 26 notes has a frame in that window, which is why at least 26
                // sightings are expected.
                if (note.noteData.type == 0 || ahead <= 0 || ahead > 0.034f)
                    continue;
                ++sightings;
                const Vec3 centre = CentreOf(note.objId);
                // Units per second: 8, or about 9.25. A note due in 30 ms at the faster speed
                // should be about 0.28 to the right of the strike point.
                const float speed = note.dt == 1 ? 8 : 13.87f / 1.5f;
                EXPECT_NEAR(centre.x, STRIKE_X + speed * ahead, 0.025f) << note.noteData.uid << " at " << fps;
                EXPECT_NEAR(centre.y, note.isAir() ? 1.2f : -1, 0.01f) << note.noteData.uid;
            }
        });
        At(time + 1000);
        EXPECT_GE(sightings, 26);
        EXPECT_THAT(NotesOnStage(), IsEmpty()) << fps;
        StopGame();
    }
}

TEST_F(NotesTest, AMissHurtsAndBreaksTheComboOnceAndThenSheIsSafeForAWhile) {
    StartBattle(Notes(Ground, "01", {3000, 4000, 4500}) + Notes(Air, "01", {7000}));
    Tap(Ground, 3000);
    // The miss at 4000 takes 30. The note at 4500 falls in the time when she can't be hurt, and
    // costs neither health nor a second break.
    At(4200);
    EXPECT_EQ(runner().GetHp(), 270);
    EXPECT_EQ(stage().GetCombo(), 0);
    EXPECT_EQ(girlAnimation(), "Hurt");
    At(6000);
    EXPECT_EQ(runner().GetHp(), 270);
    EXPECT_EQ(tally().GetComboMiss(), 1);
    EXPECT_EQ(girlAnimation(), "Run");

    At(7500);
    EXPECT_EQ(runner().GetHp(), 270) << "a note in the other lane passes over her";
    EXPECT_EQ(tally().GetComboMiss(), 2) << "but it still breaks the combo";
}

TEST_F(NotesTest, AMissNeverHealsAndAFatalOneIsOnRecordWhenTheStageIsLost) {
    StartBattle(Notes(Ground, "01", {3000, 5000}));
    runner().AddHp(-290);
    // A miss takes 30, so a reduction of 50 would turn it into a gain of 20 if the damage were not
    // held at zero.
    BattleProperty::instance().hurtReduce = 50;
    At(4000);
    EXPECT_EQ(runner().GetHp(), 10);

    BattleProperty::instance().hurtReduce = 0;
    JudgeResult resultAtFailure = JudgeResult::None;
    // The result is read inside the event, because reading it afterwards could not tell whether
    // the miss was recorded before the failure was raised.
    EventManager::instance().Listen("Battle/OnFail", nullptr,
                                    [&](const EventArgs&) { resultAtFailure = ResultOf(Ground, 5000); });
    At(5300);
    EXPECT_EQ(resultAtFailure, JudgeResult::Miss);
    EXPECT_EQ(girlAnimation(), "") << "she takes no more actions";
}

TEST_F(NotesTest, AHeartReachedJustBeforeSheFallsHealsNothing) {
    StartBattle(Notes(Air, "22", {4000}));
    Tap(Air, 3800);
    At(3990);
    // The heart was reached at 3800 but would pay at 4000. This blow at 3990 comes first and takes
    // all 300.
    runner().Hurt(-300, true);
    Play("wait 1");
    EXPECT_EQ(runner().GetHp(), 0);
}

TEST_F(NotesTest, OfAMissedDoubleTheHalfInHerLaneHurts) {
    StartBattle(Notes(Ground, "0E", {3000, 5000, 7000}) + Notes(Air, "0E", {3000, 5000, 7000}));
    Down(Ground, 3000);
    Down(Air, 3000);
    Up(Ground, 3020);
    Up(Air, 3020);
    At(3100);
    EXPECT_EQ(girlAnimation(), "BigHit");

    At(5500);
    // The pair at 5000 is missed from the ground. The tap at 6800 lifts her, too early to strike
    // the pair at 7000, so that one is missed in the air. Each pair costs 40 and one break, not
    // two.
    EXPECT_EQ(CountOf("Battle/OnNoteMiss"), 1);
    Tap(Air, 6800);
    At(7500);
    EXPECT_EQ(CountOf("Battle/OnNoteMissAir"), 1);
    EXPECT_EQ(runner().GetHp(), 220);
    EXPECT_EQ(tally().GetComboMiss(), 2);
}

TEST_F(NotesTest, HerLaneDecidesItemsAndBlocks) {
    StartBattle(Notes(Air, "22", {3000, 4000}) + Notes(Ground, "23", {5000}) + Notes(Ground, "0H", {6000, 7000}));
    runner().AddHp(-200);
    // The heart at 3000 goes by overhead for nothing, so health is still 100 at 3990. This tap
    // keeps her in the air at 4000, where the second heart pays 80.
    Tap(Air, 3800);
    At(3990);
    EXPECT_TRUE(girl().IsAir());
    EXPECT_EQ(runner().GetHp(), 100) << "an item reached early pays on the beat";
    At(4400);
    EXPECT_EQ(runner().GetHp(), 180);
    EXPECT_FALSE(girl().IsAir());

    At(5500);
    EXPECT_EQ(tally().GetScore(), 200);
    // The jump takes her over the block at 6000. She is down again for the one at 7000, which
    // costs 30.
    Tap(Air, 6000);
    At(6500);
    EXPECT_EQ(tally().GetBlock(), 1);
    EXPECT_EQ(tally().GetComboMiss(), 0);
    At(7500);
    EXPECT_EQ(runner().GetHp(), 150);
}

TEST_F(NotesTest, EveryKindHasItsObjectSoundsAndBossMoveAndEveryCharacterLoads) {
    StartGame();
    AssetBundleManager& assets = AssetBundleManager::instance();
    ConfigManager& tables = ConfigManager::instance();
    for (const NoteConfigData& kind : NodeConfigReader::Instance().GetData()) {
        EXPECT_TRUE(assets.LoadFromName<GameObject>(kind.prefab_name)) << kind.uid;
        EXPECT_TRUE(assets.LoadFromName<GameObject>(kind.scene));
        const auto boss = assets.LoadFromName<GameObject>(
            *tables.GetConfigStringValue("boss", "scene_name", "boss_name", kind.scene));
        const auto& actions = boss->GetComponent<SpineActionController>()->actionData;
        // `hasBossAction()` is compared as 1 or 0: the boss holds exactly one action of that name,
        // or none when the kind has no boss action.
        EXPECT_EQ(std::ranges::count(actions, kind.boss_action, &SkeletActionData::name), kind.hasBossAction())
            << kind.uid;
        if (kind.key_audio.empty() || kind.key_audio == "0")
            continue;
        // An item sounds the same whatever the result.
        const bool isItem = kind.type == GameGlobal::NODE_TYPE_HP || kind.type == GameGlobal::NODE_TYPE_MUSIC;
        const auto results = isItem ? std::vector<std::string>{""} : std::vector<std::string>{"_perfect", "_great"};
        for (const std::string& result : results)
            EXPECT_TRUE(assets.LoadFromName<AudioClip>(kind.key_audio + result)) << kind.uid << result;
    }
    for (int row = 0; row < tables.GetRowCount("character"); ++row) {
        const std::string name = *tables.GetConfigStringValue("character", row, "battleShow");
        EXPECT_TRUE(assets.LoadFromName<GameObject>(name) && assets.LoadFromName<GameObject>(name + "_ghost")) << name;
    }
}

TEST_F(NotesTest, AStageWithoutABossPlaysOn) {
    Prepare(Notes(Ground, "11", {5000}));
    ConfigManager::instance().Add("boss", R"([{"scene_name": "scene_05", "boss_name": "nobody"}])");
    stage().Enter(0);
    Tap(Ground, 5000);
    At(6000);
    EXPECT_FALSE(Boss::Instance().go());
    EXPECT_EQ(stage().GetCombo(), 1);
    TakeErrors(); // The chart conversion says that it can't time the boss's moves.
}

TEST_F(NotesTest, AnEmptyBossActionBringsTheBossOnWithoutAMoveAndAMissingOneLeavesHimOff) {
    const struct {
        const char* written;
        bool bossComesOn;
    } cases[] = {{R"("")", true}, {nullptr, false}};
    for (const auto& [written, bossComesOn] : cases) {
        SCOPED_TRACE(written ? written : "left out");
        Prepare(Notes(Ground, "0Z", {4000}));
        Json row;
        // A known kind is written out to JSON and altered there, because a field can be left out
        // of a row but not out of the struct.
        Writer(row).Write(
            *std::ranges::find(NodeConfigReader::Instance().GetData(), "scene_05_01_0", &NoteConfigData::uid));
        row["ibms_id"] = "0Z";
        row["uid"] = "scene_05_0Z_0";
        row.erase("boss_action");
        if (written)
            row["boss_action"] = Json::parse(written);
        NoteDataMananger::instance().noteDatas.push_back(Reader(row, "kind: ").Read<NoteConfigData>());
        stage().Enter(0);
        AwaitBattle();
        At(2400);
        ASSERT_TRUE(Boss::Instance().go());
        EXPECT_FALSE(Boss::Instance().go()->activeSelf());
        At(3900);
        EXPECT_EQ(Boss::Instance().go()->activeSelf(), bossComesOn);
        EXPECT_EQ(SpineActionController::CurrentAnimationName(BOSS_ACTOR), "");
        StopGame();
    }
}

TEST_F(NotesTest, ACharacterMissingFromTheTableStartsNoBattle) {
    for (const int character : {-1, 99}) {
        SCOPED_TRACE(character);
        m_Character = character;
        Prepare(Notes(Ground, "01", {3000}));
        stage().Enter(0);
        // `AwaitBattle` can't serve here, as no battle begins. The run comes to the `UISystem`
        // scene instead.
        Play("until scene UISystem\nwait 3");
        EXPECT_FALSE(stage().isInGame);
        EXPECT_EQ(CountOf("Battle/OnStageStart"), 0);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

} // namespace
} // namespace GameLogic

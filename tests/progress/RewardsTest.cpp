/*
 * Covers what follows an award: experience cut into pieces, levels, items and unlocked songs.
 * Messages are queued with Send and take effect on Receive, which may queue further ones, such as
 * a level after experience. Tests therefore check the queue and the player's data between those
 * steps. Some restart the game to show that both are saved.
 */
#include <functional>
#include <limits>

#include "battle/stage/StageBattleComponent.h"
#include "foundation/data/Data.h"
#include "foundation/utils/LinqUtils.h"
#include "progress/AchievementManager.h"
#include "progress/ItemManager.h"
#include "progress/ProgressTest.h"
#include "progress/StageManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

using namespace testing;

class RewardsTest : public ProgressTest {
protected:
    /// Each record of a list as the values of two of its fields.
    static Texts Describe(std::string_view path, std::string_view first, std::string_view second) {
        // Fields are read as untyped values, so numbers, text and bools can all be described; a
        // bool appears as "True" or "False".
        return LinqUtils::Select(PlayerData::GetList(path)->items, [&](const Engine::Ref<IData>& record) {
            return record->Get<Engine::Value>(first).ToString() + ' ' + record->Get<Engine::Value>(second).ToString();
        });
    }

    static int Rows(std::string_view table) { return ConfigManager::instance().GetRowCount(table); }
};

// A level takes 100 experience. Starting from 30, the 250 split into 70 up to the next level, a
// full 100 and a rest of 80. The 50 sent after the restart first fills that rest to 100 and leaves
// 30.
TEST_F(RewardsTest, ExperienceIsQueuedInPiecesThatEndWithLevelsAndSurviveARestart) {
    PlayerData::Set("Account/Exp", 30);
    messages().Send("exp", 250);
    EXPECT_THAT(Queue(), ElementsAre("exp 70", "exp 100", "exp 80"));

    DataManager::instance().Save();
    StartGame();
    messages().Send("exp", 50);
    EXPECT_THAT(Queue(), ElementsAre("exp 70", "exp 100", "exp 100", "exp 30"));

    // Receiving 70 and 100 brings the experience from 30 to 200, which is level 3. The two levels
    // gained share one message with a count of 2.
    messages().Receive("exp");
    messages().Receive("exp");
    EXPECT_EQ(PlayerData::Get<int>("Account/Level"), 3);
    EXPECT_THAT(Queue(), ElementsAre("exp 100", "exp 30", "level 2"));
}

// Sums stop at the largest int instead of overflowing. That number ends in 647, so TOP - 147 ends
// in 500: the next level is 100 away and the limit another 47, which gives the pieces "exp 100"
// and "exp 47" however much is sent.
TEST_F(RewardsTest, ExperienceAndSavedCountsStopAtTheLargestInt) {
    constexpr int TOP = std::numeric_limits<int>::max();
    const auto piece = [](const char* type, int count) {
        messages().messages()->items.push_back(Datas::Data::Of({{"type", type}, {"count", count}}));
    };
    const struct {
        const char* what;
        int exp;
        std::function<void()> step;
        Texts queue;
        int expAfter;
    } cases[] = {
        {"levels added to a pending count",
         0,
         [&] {
             piece("level", TOP - 1);
             messages().Send("level", 5);
         },
         {"level " + std::to_string(TOP)},
         0},
        {"a piece received",
         TOP - 47,
         [&] {
             piece("exp", 100);
             messages().Receive("exp");
         },
         {},
         TOP},
        {"a huge amount sent onto a partial piece",
         TOP - 147,
         [&] {
             piece("exp", 10);
             messages().Send("exp", TOP);
         },
         {"exp 100", "exp 47"},
         TOP - 147},
        {"both pieces received",
         TOP - 147,
         [&] {
             messages().Send("exp", TOP);
             messages().Receive("exp");
             messages().Receive("exp");
         },
         {"level 1"},
         TOP},
    };
    for (const auto& [what, exp, step, queue, expAfter] : cases) {
        SCOPED_TRACE(what);
        // The queue and the experience are reset for each case, as all of them share one game.
        messages().messages()->items.clear();
        PlayerData::Set("Account/Exp", exp);
        step();
        EXPECT_EQ(Queue(), queue);
        EXPECT_EQ(PlayerData::Get<int>("Account/Exp"), expAfter);
    }
    // Refers to the last case, which left the experience at the limit.
    EXPECT_EQ(PlayerData::Get<int>("Account/Level"), TOP / MessageManager::maxExp + 1);

    PlayerData::Set("Achievement/pass_count", TOP);
    AchievementManager::instance().Do(Victory());
    EXPECT_EQ(PlayerData::Get<int>("Achievement/pass_count"), TOP);
    // The first item in the list already belongs to a new player; one more piece must leave its
    // full count as it is.
    const Engine::Ref<IData> courier = PlayerData::GetList("Account/Items")->items.front();
    courier->Set("count", TOP);
    ItemManager::instance().AddItem(ItemManager::character, courier->Get<int>("index"), 1);
    EXPECT_EQ(courier->Get<int>("count"), TOP);
}

// An unlocked role and a postcard don't make anything available, but awards do.
TEST_F(RewardsTest, AnAwardPaysOnceAndOneWithoutARowPaysNothing) {
    messages().Send("unlockRole");
    messages().Send("postcard", 1);
    EXPECT_FALSE(messages().available());

    // "1-1" is sent twice but received once below, and no second one is left in the queue at the
    // end. "99-1" has no row in the table.
    for (const char* uid : {"1-1", "99-1", "1-1"})
        messages().Send("achievement", uid);
    messages().Send("stage_achievement", "0-0-easy-0");
    EXPECT_TRUE(messages().available());

    // Logs an error that names the uid and adds no experience. The 50 left at the end come from
    // the two other awards together, joined in one piece.
    messages().Receive("achievement", "99-1");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("99-1")));
    messages().Receive("achievement", "1-1");
    messages().Receive("stage_achievement", "0-0-easy-0");
    messages().Receive("unlockRole");
    EXPECT_THAT(Queue(), ElementsAre("exp 50"));
}

// The 100 experience make one level, and receiving that level grants two pieces and opens song 3.
// Songs 0 to 2 were open before and so aren't marked as new.
TEST_F(RewardsTest, ALevelUpGrantsTwoPiecesAndOpensTheSongsOfThatLevel) {
    // The result isn't used; the call is there so that the manager exists before the level is
    // received.
    StageManager::instance();
    messages().Send("exp", 100);
    messages().Receive("exp");
    messages().Receive("level");

    EXPECT_EQ(PlayerData::GetList("Account/RewardItems")->count(), 2u);
    EXPECT_FALSE(messages().First("level"));
    EXPECT_THAT(Describe("Account/UnlockStages", "index", "new"),
                ElementsAre("0 False", "1 False", "2 False", "3 True"));
}

// Sixty rewards are enough to unlock all characters and elfins. At the end no piece may be left
// over, and no item may have more pieces than it needs.
TEST_F(RewardsTest, LevelUpsCompleteTheCastFromTheLowestRarityWithoutWastingAPiece) {
    ItemManager& items = ItemManager::instance();
    const auto owned = [&] { return items.CountUnlocked("character") + items.CountUnlocked("elfin"); };
    for (int level = 0; level < 60; ++level) {
        const int charactersBefore = items.CountUnlocked("character");
        items.Reward();
        // The count is compared with a bool, so it must be exactly 1 when a character was unlocked
        // and 0 otherwise. Receiving the message afterwards clears it for the next round.
        EXPECT_EQ(std::ranges::count(Queue(), "unlockRole"), items.CountUnlocked("character") > charactersBefore);
        messages().Receive("unlockRole");
        // Character 11 is of the highest rarity, so owning it requires the 13 characters and
        // elfins of the lower ones.
        if (items.Find("character", 11)) {
            EXPECT_GE(owned(), 13) << "an s comes only after every c and b";
        }
    }

    EXPECT_EQ(owned(), Rows("character") + Rows("elfin"));
    EXPECT_THAT(PlayerData::GetList("Account/RewardItems")->items, IsEmpty());
    for (const auto& item : PlayerData::GetList("Account/Items")->items) {
        EXPECT_LE(item->Get<int>("count"), item->Get<int>("chipAmount"));
        // The mark for a new unlock is set exactly when the item is both new and unlocked.
        EXPECT_EQ(item->Get<bool>("lockNew"), item->Get<bool>("new") && item->Get<bool>("isUnlock"));
    }
    EXPECT_THAT(TakeUids("achievement"), IsSupersetOf({"29-3", "30-3", "31-1"}));
}

// The items are added in mixed order but stay grouped by type: characters, elfins, loading
// pictures. The characters 3, 5, 2 and 6 don't keep the order of adding either and end up as 3, 2,
// 5, 6.
TEST_F(RewardsTest, ItemsStayGroupedAndABegunOneGainsASinglePiece) {
    ItemManager& items = ItemManager::instance();
    items.AddItem("loading", 4, 1);
    items.AddItem("elfin", 2, 1);
    for (const int index : {3, 5, 2, 6})
        items.AddItem("character", index, 1);
    // An amount of 5 for an item already begun counts as a single piece, so the total is 2 and not
    // 6.
    items.AddItem("character", 3, 5);

    EXPECT_THAT(Describe("Account/Items", "type", "index"),
                ElementsAre("character 0", "character 3", "character 2", "character 5", "character 6", "elfin 2",
                            "loading 0", "loading 4"));
    EXPECT_EQ(items.Find("character", 3)->Get<int>("count"), 2);
}

// The restart follows without a call to Save, so UnlockAll has to store its changes itself. The
// counts are compared with the rows of the tables and needn't change when content is added.
TEST_F(RewardsTest, UnlockAllGivesEverythingForGood) {
    StageBattleComponent::instance().UnlockAll();
    StartGame();
    for (const char* type : {"character", "elfin", "loading"})
        EXPECT_EQ(ItemManager::instance().CountUnlocked(type), Rows(type)) << type;
    EXPECT_THAT(PlayerData::GetList("Account/UnlockStages")->items, SizeIs(Rows("ALBUM1")));
}

} // namespace
} // namespace GameLogic

/*
 * Runs the reward sequence after a battle: crystals pay experience, level-ups hand out chips,
 * notices are listed and the menu buttons return. Messages are queued in MessageManager, and
 * "raise Battle/OnReward" starts the screens, which work through the queue until it is empty.
 * Touch is locked on the way and must come back even when a screen fails. The last two tests open
 * the achievement and task lists instead. All tests share the loaded UISystem scene and a record
 * of raised events.
 */
#include <numeric>

#include "battle/stage/StageBattleComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/data/Data.h"
#include "foundation/data/DataManager.h"
#include "progress/AchievementManager.h"
#include "progress/ItemManager.h"
#include "progress/MessageManager.h"
#include "progress/TaskManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"
#include "screens/rewards/Achvs.h"
#include "screens/rewards/ExpParticles.h"
#include "screens/rewards/PnlMessage.h"
#include "screens/rewards/Task.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

class RewardScreensTest : public GameTest {
protected:
    void SetUp() override {
        Play("load UISystem\nuntil scene UISystem\nwait 1");
        // Added after the scene has loaded, so the events raised while loading aren't recorded.
        EventManager::instance().onInvoked.Add(
            [this](std::string_view name, const EventArgs&) { m_Events.emplace_back(name); });
    }

    template <class T>
    static T& The() {
        // Includes inactive objects, because panels such as PnlMessage are looked up before they
        // are shown.
        return *World::FindComponent<T>(Inactive::Include);
    }
    static MessageManager& Queue() { return MessageManager::instance(); }
    // Touch counts as locked while there is no current EventSystem.
    static bool IsTouchLocked() { return !EventSystem::current(); }
    auto Raised(std::string_view event) const { return std::ranges::count(m_Events, event); }

    static Texts LabelsOf(const GameObject& list) {
        Texts labels;
        // An inactive row keeps its place as "hidden", so an index into the result matches the
        // row's index in the list.
        for (const Ref<GameObject>& row : list.children())
            labels.push_back(row->activeSelf() ? row->GetComponentInChildren<Text>()->text() : "hidden");
        return labels;
    }

    Texts m_Events;
};

TEST_F(RewardScreensTest, NoticesAppearInOrderAndArePaidOnceThoughThePanelIsReopened) {
    Queue().Send(MessageManager::task, "1-3-1");
    Queue().Send(MessageManager::stageAchievement, "0-1-normal-0");
    Queue().Send(MessageManager::achievement, "1-1");
    PnlMessage& panel = The<PnlMessage>();
    // Set while the panel is still inactive, since activating it starts the timing.
    panel.gap = 0.5f;
    panel.gameObject().SetActive(true);
    Play("wait 0.7");
    // Notices come at 0 and 0.5 s, so two are visible after 0.7 s and the third, due at 1 s, is
    // still waiting.
    EXPECT_THAT(LabelsOf(panel.layout->gameObject()), ElementsAre("Hit 100 notes in one clear", "Score 50,000 points"));

    panel.FinishMessage();
    Play("wait 0.05");
    // On reopening, only the notice that hasn't been shown yet appears; the first two aren't
    // listed again.
    panel.gameObject().SetActive(true);
    Play("wait 2");
    EXPECT_THAT(LabelsOf(panel.layout->gameObject()),
                ElementsAre("<color=#FFCA5FFF>Roof Runner I</color>    Clear any chart"));
    ASSERT_EQ(Queue().messages()->count(), 1u);
    // One amount for each of the three notices, 80 in all, gathered in a single message. Paying a
    // notice twice would make it larger.
    EXPECT_EQ(Queue().First(MessageManager::exp)->Get<int>("count"), 30 + 20 + 30);
}

TEST_F(RewardScreensTest, TheDoneButtonComesItsOwnGapAfterTheLastNotice) {
    Queue().Send(MessageManager::task, "1-3-1");
    Queue().Send(MessageManager::achievement, "1-1");
    Queue().Send(MessageManager::unlockRole);
    PnlMessage& panel = The<PnlMessage>();
    panel.gap = 0.5f;
    panel.closeGap = 1;
    panel.gameObject().SetActive(true);
    // The waits add up over the calls, so the four looks are at about 0.9, 1.1, 1.9 and 2.1 s.
    const auto look = [&](std::string seconds) {
        Play("wait " + seconds);
        return fmt::format("{} {}", panel.layout->gameObject().children().size(),
                           panel.btnDone->gameObject().activeSelf());
    };
    EXPECT_EQ(look("0.9"), "2 false");
    // The third notice came at 1 s. The button follows closeGap later, at 2 s, and not after the
    // shorter gap of 0.5 s.
    EXPECT_EQ(look("0.2"), "3 false");
    EXPECT_EQ(look("0.8"), "3 false");
    EXPECT_EQ(look("0.2"), "3 true");
}

TEST_F(RewardScreensTest, NoticesWithoutATextStillLeadToTheDoneButton) {
    // None of these uids leads to a text, whether a part is out of range, isn't a number or is
    // missing altogether.
    for (const char* uid : {"0-0-easy-7", "0-0-easy-x", "0-0-uid-0", "9-9-easy-0", "easy"})
        Queue().Send(MessageManager::stageAchievement, uid);
    Queue().Send(MessageManager::task, "unknown");
    Play("raise Battle/OnReward\nuntil clickable PnlMessage/Card/BtnDone");

    // The six notices leave a single blank row and a single error, and the queue is still emptied,
    // so the player can go on.
    EXPECT_THAT(LabelsOf(The<PnlMessage>().layout->gameObject()), ElementsAre(""));
    EXPECT_FALSE(Queue().available());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RewardScreensTest, ACrystalsSurplusCountsTowardsTheNextPiece) {
    ExpParticles& crystals = The<ExpParticles>();
    // Must be set before the raise. At 3 points a crystal, 10 points take four crystals worth 12,
    // which leaves 2 over.
    crystals.expRate = 3;
    Queue().Send(MessageManager::exp, 10);
    Play("raise Battle/OnReward\nuntil event UI/DisableTouch\nuntil clickable BtnMenu\nexpect Account/Exp 10");
    // With 10 of 100 points the bar is filled by a tenth, so it is shifted left by nine tenths of
    // its width.
    EXPECT_FLOAT_EQ(crystals.target->anchoredPosition().x, crystals.target->size().x * -0.9f);

    crystals.expRate = 1;
    Queue().Send(MessageManager::exp, 3);
    // The 2 points left over and one crystal worth 1 make up the 3, so the total is already 13 at
    // the first payment.
    Play("raise Battle/OnReward\nuntil event UI/OnExpAdded\nexpect Account/Exp 13");
}

TEST_F(RewardScreensTest, APieceLargerThanTheCrystalsHoldIsPaidInFullALevelAtATime) {
    // The game's own pieces end at a level, but a saved one may hold more than the particle system has room for.
    PlayerData::GetList("Account/Messages")->items.push_back(Datas::Data::Of({{"type", "exp"}, {"count", 250}}));
    std::vector<int> payments;
    // Notes the total at each payment; the differences are taken further down.
    EventManager::instance().onInvoked.Add([&](std::string_view name, const EventArgs&) {
        if (name == "UI/OnExpAdded")
            payments.push_back(PlayerData::Get<int>("Account/Exp"));
    });
    Play("raise Battle/OnReward\nuntil event UI/EnableTouch\nexpect Account/Exp 250");
    EXPECT_FALSE(Queue().First(MessageManager::exp));
    // 250 points pass 100 and 200, so there are two level-ups.
    EXPECT_EQ(Raised("UI/OnLevelUp"), 2);
    // The largest element of an empty list is undefined, so the test has to stop here if nothing
    // was paid.
    ASSERT_FALSE(payments.empty());
    // Turns totals into single payments in place: 40, 100, 130 would become 40, 60, 30. The first
    // element stays as it is, which is right because the player starts at 0.
    std::adjacent_difference(payments.begin(), payments.end(), payments.begin());
    EXPECT_LT(std::ranges::max(payments), MessageManager::maxExp) << "no payment leaps a level";
    // The handler above writes to the local list of payments, so the game is stopped while that
    // list still exists.
    StopGame();
}

TEST_F(RewardScreensTest, TheLastLevelBeforeTheLargestIntIsShownAndPaidUpToIt) {
    // This total is 97 below the largest int. A level begins every 100 points, and the last one
    // that fits begins at 2147483600.
    Play("set Account/Exp 2147483550");
    Queue().Send(MessageManager::exp, 1000);
    Play("raise Battle/OnReward\nuntil clickable BtnCollect");
    EXPECT_EQ(World::Find("PnlLevelUp/Crest/Badge/Level")->GetComponent<Text>()->text(), "21474837");
    // Of the 1000 points only 97 fit. The level is 2147483647 / 100 + 1 = 21474837, and 47 points
    // remain in it.
    Play("click BtnCollect\nuntil clickable BtnMenu\nexpect Account/Exp 2147483647\nexpect Account/Level 21474837");
    EXPECT_EQ(World::Find("PnlExp/Progress")->GetComponent<Text>()->text(), "47 / 100");
}

TEST_F(RewardScreensTest, AScreenThatFailsEndsAndGivesTouchBackWithOneError) {
    // Builds the message by hand, so that a value can have a type the screens don't expect.
    const auto message = [](Value type, const char* key, Value value) {
        Queue().messages()->items.push_back(Datas::Data::Of({{"type", type}, {key, value}}));
    };
    const struct {
        const char* what;
        std::function<void()> setUp;
        std::string_view error;
    } cases[] = {
        {"a piece whose count is text",
         [&] { Play(R"(set Account/Messages [{"record": {"type": "exp", "count": "50"}}])"); },
         "can't hold a value of type int"},
        {"a notice whose uid is a number", [&] { message("task", "uid", 5); }, "can't be read as text"},
        {"a notice among others whose uid is a number",
         [&] {
             message("task", "uid", 5);
             Queue().Send(MessageManager::task, "1-3-1");
         },
         "can't be read as text"},
    };
    // The cases run in one game, so each must leave the queue empty and touch unlocked for the
    // next.
    for (const auto& [what, setUp, error] : cases) {
        SCOPED_TRACE(what);
        setUp();
        Play("raise Battle/OnReward\nwait 3");
        // The panel is only still open if it has something to show, and then its button has to be
        // clicked before the menu returns.
        if (The<PnlMessage>().gameObject().activeSelf())
            Play("until clickable BtnDone\nclick BtnDone");
        Play("until clickable BtnMenu");
        EXPECT_FALSE(IsTouchLocked());
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(error)));
        // The broken message must be gone as well; if it stayed, the next raise would fail on it
        // again.
        EXPECT_FALSE(Queue().First(MessageManager::exp) || Queue().available());
    }
}

TEST_F(RewardScreensTest, ALevelUpWhoseChipCantFlyStillEnds) {
    Queue().Send(MessageManager::exp, 100);
    Play("raise Battle/OnReward\nuntil clickable BtnCollect");
    // Swaps the reward for one whose type is a number, after the level-up is shown but before its
    // chip is launched. The launch fails with one error, and the sequence still reaches the menu.
    PlayerData::GetList("Account/RewardItems")->items = {Datas::Data::Of({{"type", 5}, {"index", 0}})};
    Play("click BtnCollect\nuntil clickable BtnMenu");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Launching a chip")));
}

TEST_F(RewardScreensTest, TheRatingIsMarkedAsOfferedOnlyWhenItsPromptFollows) {
    StageBattleComponent::instance().evaluateNum = 4;
    Play("set Achievement/pass_count 5");
    // With everything owned, a level-up leaves no notice in the queue.
    for (const char* type : {ItemManager::character, ItemManager::elfin, ItemManager::loading}) {
        // Adds each item by its index with a count of 9, so that the level-up has nothing new to
        // give.
        for (int index = 0; index < ConfigManager::instance().GetRowCount(type); ++index)
            ItemManager::instance().AddItem(type, index, 9);
    }
    Queue().Send(MessageManager::exp, 100);
    Play("raise Battle/OnReward\nuntil clickable BtnCollect\nclick BtnCollect\nuntil clickable BtnMenu");
    // This round had a level-up and no prompt followed, so the offer must not be marked as used.
    Play("expect Account/HasRate false");

    // Five points don't reach the next level. This time the prompt is raised, and the mark is set
    // by the time the event is seen.
    Queue().Send(MessageManager::exp, 5);
    Play("raise Battle/OnReward\nuntil event UI/RateOurGame\nexpect Account/HasRate true");
    EXPECT_EQ(Raised("UI/RateOurGame"), 1);
}

TEST_F(RewardScreensTest, TheRewardsGoOnOnceEveryChipHasLandedOrVanished) {
    const struct {
        int chips;
        bool isVanishing;
    } cases[] = {{2, false}, {1, false}, {2, true}};
    for (const auto& [chips, isVanishing] : cases) {
        SCOPED_TRACE(testing::Message() << chips << " chips, vanishing " << isVanishing);
        Queue().Send(MessageManager::exp, 100);
        Play("raise Battle/OnReward\nuntil clickable BtnCollect");
        // Sets the number of chips directly, before the click launches them.
        PlayerData::GetList("Account/RewardItems")->items.resize(chips);
        // Forgets the raise above, so that the count below covers only the one that the chips
        // cause.
        m_Events.clear();

        Play("click BtnCollect\nwait 0.2");
        EXPECT_TRUE(IsTouchLocked());
        // Destroys one chip in flight. The sequence must not go on waiting for it to land.
        if (isVanishing)
            World::Find("Flights/Art")->Destroy();
        // With no messages left, the next raise goes straight on to the menu instead of starting
        // another round.
        Queue().messages()->items.clear();
        Play("until clickable BtnMenu");
        // Exactly one raise, whether one chip or two were flying, and none of them is left behind.
        EXPECT_EQ(Raised("Battle/OnReward"), 1);
        EXPECT_FALSE(World::Find("Flights/Art"));
    }
}

TEST_F(RewardScreensTest, EachAchievementShowsItsNextTierUnlessThatIsHidden) {
    // One entry for each group: which tiers are hidden, how many are achieved, how the row's label
    // starts, and its marks, with * for achieved and o for open.
    const struct {
        std::vector<bool> hidden;
        int achieved;
        std::string label;
        std::string marks;
    } groups[] = {
        {{false, false, false}, 1, "1-2", "*oo"}, {{false, false, false}, 3, "2-3", "***"},
        {{false, true}, 1, "3-1", "*"},           {{true}, 0, "hidden", ""},
        {{false, true}, 2, "5-2", "**"},          {{false, false, false, false}, 0, "6-1", "oooo"},
        {{true, true, true}, 1, "7-1", "**"},
    };
    std::string rows;
    for (int group = 0; group < std::ssize(groups); ++group) {
        for (int tier = 0; tier < std::ssize(groups[group].hidden); ++tier) {
            const std::string uid = fmt::format("{}-{}", group + 1, tier + 1);
            // Each row starts with a comma, and the first one is dropped when the array is put
            // together. The bool conversion is needed because an element of vector<bool> is a
            // proxy object.
            rows += fmt::format(R"(,{{"uid": "{0}", "title": "{0}", "description": "", "hide": "{1}"}})", uid,
                                bool{groups[group].hidden[tier]});
            if (tier < groups[group].achieved)
                AchievementManager::instance().achievements()->items.push_back(uid);
        }
    }
    // Added before the tab is opened, as the list is built from these rows.
    ConfigManager::instance().Add("achievement", fmt::format("[{}]", rows.substr(1)));
    Play("click BtnMenu\nwait 0.5\nclick TabAchievement\nwait 0.1");

    const GameObject& list = The<Achvs>().gameObject();
    for (int group = 0; group < std::ssize(groups); ++group) {
        std::string marks;
        // The row's second child holds the marks. An inactive mark belongs to no tier shown, and a
        // mark's own first child is active when the tier is achieved.
        for (const Ref<GameObject>& mark : list.GetChild(group)->GetChild(1)->children()) {
            if (mark->activeSelf())
                marks += mark->GetChild(0)->activeSelf() ? '*' : 'o';
        }
        EXPECT_THAT(LabelsOf(list)[group], testing::StartsWith(groups[group].label));
        EXPECT_EQ(marks, groups[group].marks) << groups[group].label;
    }
}

TEST_F(RewardScreensTest, TaskRowsShowTheirProgressAndAreBlankPastTheHeldTasks) {
    TaskManager::instance().tasks()->items = {"2-1-1", "1-3-1"};
    // One entry in the task's own list counts as one step of progress, hence (1/4).
    PlayerData::GetList("Task/2-1-1")->items.push_back(Make<Datas::Data>());
    // Puts the next refresh hours away.
    TaskManager::instance().Reward("1-2-1");
    Play("click BtnMenu\nwait 0.5\nclick TabTask\nwait 0.1");

    Texts texts;
    for (const Handle<TaskList::Task>& row : World::FindComponents<TaskList::Task>())
        texts.push_back(row->text->text());
    // Rows follow the order of the held tasks. There are three rows for two tasks, so the last one
    // is blank.
    EXPECT_THAT(texts, ElementsAre(testing::EndsWith("    (1/4)"), "Hit 100 notes in one clear", ""));
}

} // namespace
} // namespace GameLogic

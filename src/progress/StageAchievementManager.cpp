/*
 * Awards the achievements of a chart after a victory. Do walks the table for rows of the played
 * song and difficulty, tests each goal against the summary, and passes those reached to Reward,
 * which records the uid and queues a message. Awarded uids and victory counters both live in the
 * "StageAchievement" player data that Init binds.
 */
#include "progress/StageAchievementManager.h"

#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "progress/MessageManager.h"
#include "progress/Records.h"
#include "progress/rules/StageAchievementTable.h"

namespace GameLogic {

namespace {

/// These words are one step off the names that the player sees.
std::string_view WordFor(DifficultyNumber difficulty) {
    if (difficulty == EASY)
        return "easy";
    return difficulty == HARD ? "normal" : "hard";
}

// Hard on song "0-12" with n = 2 gives "0-12-normal-2". The number is the goal's place in its row,
// and uids are saved, so reordering goals gives saved ones another meaning.
std::string UidOf(const StageAchievementRow& row, std::size_t n) {
    return fmt::format("{0}-{1}-{2}", row.musicUid, WordFor(row.difficulty), n);
}

} // namespace

bool StageAchievementManager::IsAchievement(std::string_view uid) {
    for (const StageAchievementRow& row : StageAchievementTable()) {
        for (std::size_t n = 0; n < row.goals.size(); ++n) {
            if (UidOf(row, n) == uid)
                return true;
        }
    }
    return false;
}

void StageAchievementManager::Init() {
    m_StageAchievement = DataManager::instance().Item("StageAchievement");
    m_StageAchievements = m_StageAchievement->GetList<std::string>("stage_achievements");
}

void StageAchievementManager::Do() {
    Do(PlaySummary::OfBattle(true));
}

void StageAchievementManager::Do(const PlaySummary& play) {
    for (const StageAchievementRow& row : StageAchievementTable()) {
        if (row.musicUid != play.musicUid || row.difficulty != play.difficulty)
            continue;
        for (std::size_t n = 0; n < row.goals.size(); ++n)
            DoStageAchievement(UidOf(row, n), row.goals[n], play);
    }
}

void StageAchievementManager::DoStageAchievement(const std::string& uid, const StageGoal& goal,
                                                 const PlaySummary& play) {
    // An awarded achievement is left before its counter is touched, and a victory that misses the
    // goal neither adds to the count nor resets it.
    if (LinqUtils::Contains(m_StageAchievements->items, uid) || !goal.isDone(play))
        return;
    // A goal that needs one victory never gets a counter. With a target of 3, Add gives 1, 2 and
    // then 3, and the third victory is rewarded.
    if (goal.target == 1 || Records::Add(*m_StageAchievement, uid, 1) >= goal.target)
        Reward(uid);
}

void StageAchievementManager::Reward(const std::string& uid) {
    m_StageAchievements->items.push_back(uid);
    MessageManager::instance().Send(MessageManager::stageAchievement, uid);
}

} // namespace GameLogic

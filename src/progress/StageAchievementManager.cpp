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

} // namespace

void StageAchievementManager::Init() {
    m_StageAchievement = DataManager::instance().Item("StageAchievement");
    m_StageAchievements = m_StageAchievement->GetList<std::string>("stage_achievements");
}

void StageAchievementManager::Do() {
    Do(PlaySummary::OfBattle(true));
}

void StageAchievementManager::Do(const PlaySummary& play) {
    for (const auto& [musicUid, difficulty, goals] : StageAchievementTable()) {
        if (musicUid != play.musicUid || difficulty != play.difficulty)
            continue;
        for (std::size_t n = 0; n < goals.size(); ++n)
            DoStageAchievement(fmt::format("{0}-{1}-{2}", musicUid, WordFor(difficulty), n), goals[n], play);
    }
}

void StageAchievementManager::DoStageAchievement(const std::string& uid, const StageGoal& goal,
                                                 const PlaySummary& play) {
    if (LinqUtils::Contains(m_StageAchievements->items, uid) || !goal.isDone(play))
        return;
    if (goal.target == 1 || Records::Add(*m_StageAchievement, uid, 1) >= goal.target)
        Reward(uid);
}

void StageAchievementManager::Reward(const std::string& uid) {
    m_StageAchievements->items.push_back(uid);
    MessageManager::instance().Send(MessageManager::stageAchievement, uid);
}

} // namespace GameLogic

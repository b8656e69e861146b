/*
 * Tests achievement rows against a finished play or the collection, and records each tier reached
 * by adding its uid to a list shared with the player data. That list must have been fetched by
 * Init before anything is tested or granted.
 */
#include "progress/AchievementManager.h"

#include "foundation/data/DataManager.h"
#include "foundation/utils/LinqUtils.h"
#include "progress/MessageManager.h"
#include "progress/Statistics.h"
#include "progress/rules/AchievementTable.h"

namespace GameLogic {

void AchievementManager::Init() {
    m_Achievements = PlayerData::GetList<std::string>("Achievement/achievements");
}

bool AchievementManager::IsDone(std::string_view uid) const {
    return LinqUtils::Contains(m_Achievements->items, std::string(uid));
}

void AchievementManager::Do(bool isSuccuess) {
    Do(PlaySummary::OfBattle(isSuccuess));
}

void AchievementManager::Do(const PlaySummary& play) {
    // Comes before the tests, so that values taken from the statistics include this play.
    Statistics::Add(play);
    for (const AchievementRow& row : PlayAchievements())
        DoAchievement(row, play);
}

void AchievementManager::Do() {
    for (const AchievementRow& row : CollectionAchievements())
        DoAchievement(row, {});
}

void AchievementManager::DoAchievement(const AchievementRow& row, const PlaySummary& play) {
    if (!row.isDo(play))
        return;
    for (std::size_t tier = 0; tier < row.targets.size(); ++tier) {
        // Tiers count from 1 in the uid: with "15-1" done, the loop goes on to test "15-2".
        const std::string uid = fmt::format("{0}-{1}", row.number, tier + 1);
        if (IsDone(uid))
            continue;
        if (row.compare(row.value(play), row.targets[tier]))
            Reward(uid);
        // Reached whether or not the tier was granted. A value that meets two open targets gets
        // the second at the next call.
        return;
    }
}

void AchievementManager::Reward(const std::string& uid) {
    // Adds without looking for a duplicate; DoAchievement has checked IsDone by then.
    m_Achievements->items.push_back(uid);
    MessageManager::instance().Send(MessageManager::achievement, uid);
}

} // namespace GameLogic

#pragma once

#include "engine/core/List.h"
#include "foundation/Singleton.h"

namespace GameLogic {

struct AchievementRow;
struct PlaySummary;

/// The lifetime statistics in the data object "Achievement", and the achievements that follow from them. A tier's uid
/// is its achievement's number and its own: "15-2". Saving is up to the callers.
class AchievementManager : public Singleton<AchievementManager> {
public:
    /// The uids of the tiers achieved, in the order achieved: the player data's own list.
    const Ref<List<std::string>>& achievements() const { return m_Achievements; }
    void setAchievements(Ref<List<std::string>> achievements) { m_Achievements = std::move(achievements); }
    bool IsDone(std::string_view uid) const;

    /// Adds the battle that has just ended to the statistics, then tests the achievements of play.
    void Do(bool isSuccuess);
    void Do(const PlaySummary& play);
    /// Tests the achievements of the collection.
    void Do();

    /// Marks the tier as achieved and queues its message.
    void Reward(const std::string& uid);

private:
    void Init() override;

    /// Tests only the first tier that is missing, so each call grants one at most.
    void DoAchievement(const AchievementRow& row, const PlaySummary& play);

    Ref<List<std::string>> m_Achievements;
};

} // namespace GameLogic

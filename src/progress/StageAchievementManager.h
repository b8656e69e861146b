#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/IData.h"

namespace GameLogic {

struct PlaySummary;
struct StageGoal;

/// The achievements that belong to one chart. A uid is the song's uid, a word for the difficulty ("easy", "normal" for
/// 2, "hard" for 3) and the row's number from 0: "0-12-hard-2". Saving is up to the callers.
class StageAchievementManager : public Singleton<StageAchievementManager> {
public:
    /// Whether some victory can award this uid.
    static bool IsAchievement(std::string_view uid);

    /// Tests the battle that has just been won.
    void Do();
    void Do(const PlaySummary& play);

    /// Marks the achievement as awarded and queues its message.
    void Reward(const std::string& uid);

private:
    void Init() override;

    void DoStageAchievement(const std::string& uid, const StageGoal& goal, const PlaySummary& play);

    /// Has a counter under the uid of each achievement that takes several victories.
    Ref<IData> m_StageAchievement;
    Ref<List<std::string>> m_StageAchievements;
};

} // namespace GameLogic

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/stage/StageBattleComponent.h"
#include "support/GameTest.h"

namespace GameLogic {

/// A battle in the real game, on a chart of the test's own and a silent song. Times are milliseconds of the battle
/// clock, which is the chart's time as long as no note comes before 1.5 s.
///
///     StartBattle(Notes(Ground, "01", {3000, 4000}));
///     Tap(Ground, 3000);
class BattleTest : public GameTest {
protected:
    enum Lane { Ground, Air };

    struct Raised {
        std::string name;
        Milliseconds time; ///< On the host's clock.
    };

    ~BattleTest() override;

    /// Chart lines that place a value at each of these times.
    static std::string Notes(Lane lane, std::string_view value, const std::vector<int>& times);
    /// Chart lines for a long press or a multi-hit.
    static std::string LongNote(Lane lane, std::string_view value, int from, int to);
    /// `count` times, `gap` apart.
    static std::vector<int> Every(int gap, int count, int first = 3000);

    /// Starts the game afresh, with those note lines as the first song's hard chart, and selects that.
    void Prepare(std::string_view noteLines);
    /// The same, and plays until the battle clock starts.
    void StartBattle(std::string_view noteLines);
    void WriteChart(std::string_view text) const;
    std::filesystem::path chartFile() const;
    /// Lets time pass until a battle is in game.
    void AwaitBattle();

    void At(int time);
    void Down(Lane lane, int time);
    void Up(Lane lane, int time);
    /// Down, and up again 10 ms later.
    void Tap(Lane lane, int time);
    void TapAll(Lane lane, const std::vector<int>& times);

    /// The result of the first note on that lane at that time.
    JudgeResult ResultOf(Lane lane, int time) const;
    /// When the event has been raised since the game started.
    std::vector<Milliseconds> TimesOf(std::string_view event) const;
    int CountOf(std::string_view event) const { return static_cast<int>(TimesOf(event).size()); }

    static StageBattleComponent& stage() { return StageBattleComponent::instance(); }
    static TaskStageTarget& tally() { return TaskStageTarget::instance(); }
    static BattleRoleAttributeComponent& runner() { return BattleRoleAttributeComponent::instance(); }

    // What the next battle is started with.
    int m_Character = 0;
    int m_Elfin = -1;
    int m_OffsetMs = 0;
    int m_SongSeconds = 15;

private:
    void MirrorContent();
    void WriteSong() const;

    std::vector<Raised> m_Raised;
};

} // namespace GameLogic

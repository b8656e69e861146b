#include "endurance/Rounds.h"
#include "progress/ProgressTest.h"

namespace GameLogic {

using BattlesTest = ProgressTest;

// Battle after battle in one process, each left in another way. The sanitizers watch for what is left behind.
TEST_F(BattlesTest, OneAfterAnotherEndingInEveryWay) {
    constexpr std::string_view endings[] = {
        "perform\nuntil event Battle/OnVictory",
        "until event Battle/OnFail",
        "perform 5000\nraise Game/Restart\nuntil scene GameMain\nperform 3000",
        "perform 4000\nraise Game/Pause\nwait 1",
        "perform 6000",
    };
    for (int battle = 0; battle < Rounds(std::ssize(endings)); ++battle) {
        EnterBattle(battle % 8, 1 + battle % 3);
        Play(endings[battle % std::size(endings)]);
        Play("raise Game/Finish\nuntil scene UISystem\nwait 1");
    }
}

} // namespace GameLogic

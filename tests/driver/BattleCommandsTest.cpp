/*
 * Runs the driver's "chart" command on one chart that exists and two names it can't read, then
 * compares the printed lines.
 */
#include "support/BattleTest.h"

namespace GameLogic {
namespace {

using testing::ElementsAre;
using BattleCommandsTest = BattleTest;

TEST_F(BattleCommandsTest, ChartPrintsTheRecordsOfAChartAndNullForOneThatCanNotBeRead) {
    // The later note is given first, in milliseconds. The command sorts by time and prints
    // seconds, so 2250 leads as 2.25.
    Prepare(Notes(Air, "01", {3500}) + Notes(Ground, "0H", {2250}));
    TakeOutput();
    Play("chart lantern_run_map2\nchart no_such_chart\nchart ../map/lantern_run_map2");
    std::vector<std::string> charts;
    for (const std::string& line : TakeOutput()) {
        if (line.starts_with(R"({"chart")"))
            charts.push_back(line);
    }
    EXPECT_THAT(charts, ElementsAre(R"({"chart":"lantern_run_map2","notes":[{"time":2.25,"value":"0H","tone":"14"},)"
                                    R"({"time":3.5,"value":"01","tone":"13"}]})",
                                    R"({"chart":"no_such_chart","notes":null})",
                                    R"({"chart":"../map/lantern_run_map2","notes":null})"));
    // Exactly one error is expected: the missing chart gives null without logging any.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("leads out of the chart folder")));
}

} // namespace
} // namespace GameLogic

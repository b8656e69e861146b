/*
 * Gives the driver the battle's clock and a command that writes out a chart's notes. The clock
 * function looks for the stage afresh at each call, so reports gain and lose their clock as
 * battles come and go.
 */
#include <nlohmann/json.hpp>

#include "battle/stage/StageBattleComponent.h"
#include "charts/file/iBMSCManager.h"
#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Numbers.h"

namespace Drive {
namespace {

using namespace GameLogic;

/// Null for a chart that is missing or refused.
Json RecordsOf(const std::string& name) {
    const Ref<iBMSCManager::BMS> chart = iBMSCManager::instance().Load(name, true);
    if (!chart)
        return nullptr;
    Json records = Json::array();
    // Going through the shortest text keeps a float of 1.1 as 1.1; widened directly to double it
    // would be written 1.100000023841858.
    for (const auto& [time, value, tone] : chart->notes)
        records.push_back({{"time", std::stod(FloatText(time))}, {"value", value}, {"tone", tone}});
    return records;
}

} // namespace

void AddBattleCommands(Driver& driver) {
    driver.battleClock = []() -> std::optional<Milliseconds> {
        const StageBattleComponent* stage = StageBattleComponent::Peek();
        if (!stage || !stage->isInGame)
            return std::nullopt;
        return stage->realTimeTick();
    };

    driver.Add("chart", [&](Arguments& arguments) {
        const std::string name = arguments.TakeWord();
        driver.Write({{"chart", name}, {"notes", RecordsOf(name)}});
    });
}

} // namespace Drive

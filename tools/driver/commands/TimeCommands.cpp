/*
 * Lets a script pass time and wait for moments of the game. `wait` and `stall` take seconds, `at`
 * takes a reading of the battle's clock in milliseconds, and `until scene` waits for a change that
 * `load` has asked for.
 */
#include <cmath>

#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Service.h"
#include "runtime/scenes/PreWarmSystem.h"
#include "runtime/scenes/SceneManager.h"

namespace Drive {
namespace {

using namespace QuilloTools;

Milliseconds TakeDuration(Arguments& arguments) {
    constexpr float A_WEEK = 7 * 24 * 3600;
    const float seconds = arguments.TakeFloat();
    if (seconds < 0 || seconds > A_WEEK)
        throw CommandError("the time must lie between 0 and a week");
    // Rounds to whole milliseconds, so 1.5 gives 1500.
    return std::llround(static_cast<double>(seconds) * 1000);
}

/// Stops between two frames if need be, so that the input which follows carries exactly that moment.
void RunUntilBattleClockReads(Driver& driver, Milliseconds target) {
    HeadlessHost& host = driver.host();
    Milliseconds moment = 0;
    driver.RunUntil([&] {
        const std::optional<Milliseconds> reading = driver.battleClock();
        if (!reading)
            return false;
        // Translates the target into the host's time, anew before each frame, since the battle's
        // clock may start late or shift. With the time at 10,000, a reading of 4,000 and a target
        // of 4,050, the moment is 10,050.
        moment = Service<Clock>().now() + target - *reading;
        return moment <= host.nextFrameTime();
    });
    // The target has passed. At 10,000, a moment of 9,900 for target 4,000 means that the clock
    // now reads 4,100.
    if (moment < host.now())
        throw CommandError(fmt::format("the battle's clock reads {} already", target + host.now() - moment));
    host.RunUntil(moment);
}

bool IsSceneReady(const std::string& name) {
    const SceneManager& scenes = SceneManager::instance();
    // The loading scene is only ever seen during a change.
    const bool isSettled = name == SceneManager::loadingSceneName || (!scenes.isLoading() && !PreWarmSystem::current());
    return isSettled && scenes.sceneName() == name;
}

} // namespace

void AddTimeCommands(Driver& driver) {
    HeadlessHost& host = driver.host();
    driver.Add("wait", [&](Arguments& arguments) { host.RunUntil(host.now() + TakeDuration(arguments)); });
    driver.Add("stall", [&](Arguments& arguments) { host.Stall(TakeDuration(arguments)); });
    driver.Add("at", [&](Arguments& arguments) { RunUntilBattleClockReads(driver, arguments.TakeInt()); });
    driver.Add("load",
               [](Arguments& arguments) { SceneManager::instance().LoadSceneViaLoadingScene(arguments.TakeWord()); });
    driver.Add("until scene", [&](Arguments& arguments) {
        const std::string name = arguments.TakeWord();
        driver.RunUntil([&] { return IsSceneReady(name); });
    });
}

} // namespace Drive

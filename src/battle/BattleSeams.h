#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The editor mode's list of charts. While there is one, its chart is played in place of the selected song's.
class IChartPicker {
public:
    struct Choice {
        int index = 0;
        int difficulty = 0;
    };

    virtual ~IChartPicker() = default;

    virtual Choice choice() const = 0;
    virtual void setChoice(Choice choice) = 0;
    /// A header of the chosen chart; empty when it has none.
    virtual std::string ChartHeader(std::string_view key) const = 0;
    /// Builds and starts a battle with the chosen chart.
    virtual void GameStart() = 0;
};

/// What the battle asks of the layers above it. Use `Service<BattleSeams>()`.
struct BattleSeams {
    /// The application fills these. Left as they are, a play earns nothing.
    struct Progress {
        /// Brings the task manager and the stage manager into being.
        std::function<void()> start = [] {};
        std::function<void(int amount)> sendExp = [](int) {};
        std::function<void(bool isSucceed, bool isExit)> evaluateTasks = [](bool, bool) {};
        std::function<void(bool isSuccess)> evaluateAchievements = [](bool) {};
        std::function<void()> evaluateStageAchievements = [] {};
        /// Whether the message queue holds a reward to show.
        std::function<bool()> hasRewards = [] { return false; };

        /// Just before the player data is wiped: resets the managers of items, stages, tasks, achievements and
        /// per-stage achievements.
        std::function<void()> dropManagers = [] {};
        /// Just after: binds the message queue to the fresh data and does what `start` does.
        std::function<void()> rebindManagers = [] {};
        /// Unlocks a song without marking it as new.
        std::function<void(int musicIndex)> unlockStage = [](int) {};
        std::function<void(std::string_view type, int index, int count)> addItem = [](std::string_view, int, int) {};
    } progress;

    // The HUD listens to these for as long as it lives.
    Signal<> onGameStart;
    Signal<> onPause;
    Signal<> onResume;

    /// The picker names itself here, and is gone with its scene.
    Handle<IChartPicker> chartPicker;
};

} // namespace GameLogic

// A flawless player: reads the running battle's chart and plays it on the keyboard.

#include <algorithm>
#include <array>
#include <limits>

#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "driver/Driver.h"
#include "driver/commands/Commands.h"
#include "engine/core/Numbers.h"

namespace Drive {
namespace {

using namespace GameLogic;

// Times are readings of the battle's clock, in milliseconds.

constexpr int TAP_LENGTH = 30;
/// Eleven strikes a second send a multi-hit note flying before its end.
constexpr int ROLL_INTERVAL = 90;

struct Stroke {
    int down;
    int up;
    bool isAir;
};

struct KeyMove {
    int time;
    char key;
    bool isDown;
};

int ToMilliseconds(Decimal seconds) {
    return RoundToInt(seconds.ToFloat() * 1000);
}

bool IsStruck(const MusicData& note) {
    const bool isNode = note.isLongPressing || note.isLongPressEnd;
    return note.noteData.type != GameGlobal::NODE_TYPE_NONE && !isNode && !note.isItem() && !note.isBlock();
}

/// Striking a note on the same beat takes the runner out of a block's way.
bool IsLoneBlock(const MusicData& block, const std::vector<MusicData>& notes) {
    const auto isPartner = [&](const MusicData& note) { return note.tick == block.tick && IsStruck(note); };
    return block.isBlock() && std::ranges::none_of(notes, isPartner);
}

/// Items need no stroke: a chart lays them where the notes around them leave the runner.
std::vector<Stroke> PlanStrokes(const StageBattleComponent& stage) {
    std::vector<Stroke> strokes;
    const auto tap = [&](int time, bool isAir) { strokes.push_back({time, time + TAP_LENGTH, isAir}); };
    for (const MusicData& note : stage.GetMusicData()) {
        const int time = stage.musicStartTime + ToMilliseconds(note.tick);
        if (note.isLongPressStart()) {
            strokes.push_back({time, time + ToMilliseconds(note.configData.length), note.isAir()});
        } else if (note.isMul()) {
            for (int strike = 0; strike < note.GetMulHitHighThreshold(); ++strike)
                tap(time + strike * ROLL_INTERVAL, note.isAir());
        } else if (IsStruck(note)) {
            tap(time, note.isAir());
        } else if (IsLoneBlock(note, stage.GetMusicData())) {
            tap(time, !note.isAir());
        }
    }
    std::ranges::stable_sort(strokes, {}, &Stroke::down);
    return strokes;
}

/// The two fingers of each hand take turns.
std::vector<KeyMove> Finger(const std::vector<Stroke>& strokes) {
    std::array<char, 2> air{'F', 'D'};
    std::array<char, 2> ground{'J', 'K'};
    std::vector<KeyMove> moves;
    for (const Stroke& stroke : strokes) {
        auto& [key, nextKey] = stroke.isAir ? air : ground;
        moves.push_back({stroke.down, key, true});
        moves.push_back({stroke.up, key, false});
        std::swap(key, nextKey);
    }
    std::ranges::stable_sort(moves, {}, &KeyMove::time);
    return moves;
}

void Perform(Driver& driver, int until) {
    driver.RunUntil([&] { return driver.battleClock().has_value(); });
    const Milliseconds from = *driver.battleClock() + driver.host().now() - Service<Clock>().now();

    std::vector<Stroke> strokes = PlanStrokes(StageBattleComponent::instance());
    std::erase_if(strokes, [&](const Stroke& stroke) { return stroke.down < from || stroke.down >= until; });
    for (const auto& [time, key, isDown] : Finger(strokes)) {
        driver.Run(fmt::format("at {}", time));
        driver.Run(fmt::format("key {} {}", key, isDown ? "down" : "up"));
    }
}

} // namespace

void AddPerformCommand(Driver& driver) {
    driver.Add("perform", [&](Arguments& arguments) {
        Perform(driver, arguments.empty() ? std::numeric_limits<int>::max() : arguments.TakeInt());
    });
}

} // namespace Drive

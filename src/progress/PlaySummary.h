#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/JudgeResult.h"

namespace GameLogic {

enum DifficultyNumber { EASY = 1, HARD, MASTER };

/// A grade's number, as "highest" stores it.
enum GradeNumber { GRADE_D, GRADE_C, GRADE_B, GRADE_A, GRADE_S, GRADE_SS };

/// All that tasks and achievements know of a play.
struct PlaySummary {
    /// The play that has just ended. Its tally lasts only until the battle is left.
    static PlaySummary OfBattle(bool isSuccuess);

    bool isFullCombo() const { return miss == 0; }
    /// A failure counts as one only when the player lasted a minute.
    bool isFail() const { return !isSuccuess && failTime >= 60; }

    std::string musicUid;
    int difficulty = EASY;
    int level = 0; ///< The chart's.

    bool isSuccuess = false;
    float failTime = 0;
    int evaluateNum = GRADE_D; ///< Means nothing after a failure.
    float accuracy = 0;
    float leastHpRate = 1;

    int score = 0;
    int combo = 0;    ///< The highest.
    int miss = 0;     ///< Combo breaks.
    int hurtMiss = 0; ///< Times the runner was hurt.
    int fever = 0;
    int hitCount = 0;
    int perfectCount = 0;
    int normalNoteTotalCount = 0; ///< The chart's notes that count in the combo.
    JudgeResult lastNoteResult = JudgeResult::None;

    int enemies = 0;
    int bossHits = 0;
    int hiddenNotes = 0;
    int longPresses = 0;
    int hitsWhileHolding = 0;
    int blocks = 0;
    int hearts = 0;
    int musicItems = 0;

    /// Whether every note with one of these chart values was Perfect.
    std::function<bool(const std::vector<std::string>&)> isAllPerfect;
};

} // namespace GameLogic

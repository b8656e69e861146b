#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/JudgeResult.h"
#include "foundation/Singleton.h"

namespace GameLogic {

/// The tally of one play, with its accuracy and grade. Leaving a battle replaces the instance, so don't keep a
/// reference to it.
class TaskStageTarget : public Singleton<TaskStageTarget> {
public:
    struct Grade {
        std::string word; ///< "d", "c", "b", "a", "s" or "ss".
        int number = 0;   ///< 0 for "d" to 5 for "ss".
    };

    /// For `GetTotalNum`: the notes that count in the combo.
    static constexpr int COMBO_NOTES = -1;

    // Recording.

    /// Called before the result is stored, so that a note's first result can be told from later ones.
    void SetPlayResult(int idx, JudgeResult result);
    void AddCount(JudgeResult result, int value);
    /// Raises "Battle/OnScoreChanged" with the new total.
    void AddScore(int value);
    /// These two keep the larger value.
    void AddComboMax(int value);
    void AddDamageMax(int value);

    void AddEnergyItemCount(int value) { m_EnergyCount += value; }
    void AddNoteItemCount(int value) { m_MusicCount += value; }
    void AddLongPressFinishCount(int value) { m_LongPressCount += value; }
    void AddBlock(int value) { m_Block += value; }
    void AddBlood(int value) { m_Blood += value; }
    void AddLongPressHit(int value) { m_LongPressHitCount += value; }
    void AddHitEnemy(int value) { m_HitEnemy += value; }
    void AddBossNearHit(int value) { m_BossNearHit += value; }
    void AddMiss(int value) { m_Miss += value; }
    void AddComboMiss(int value) { m_MissCombo += value; }
    void AddHideNodeCount(int value) { m_HideNote += value; }
    void SetRecover(int value) { m_Recover = value; }

    // The counts.

    int GetScore() const { return m_Score; }
    int GetAddScore() const { return m_Damage; } ///< The last score added.
    int GetComboMax() const { return m_MaxCombo; }
    int GetComboMiss() const { return m_MissCombo; } ///< Combo breaks.
    int GetMiss() const { return m_Miss; }           ///< Misses that hurt.
    int GetHitCount() const { return m_HitCount; }
    int GetHitEnemy() const { return m_HitEnemy; } ///< Monsters and hidden notes.
    int GetBossNearHit() const { return m_BossNearHit; }
    int GetHideNoteHitCount() const { return m_HideNote; }
    int GetLongPressFinishCount() const { return m_LongPressCount; }
    int GetLongPressHit() const { return m_LongPressHitCount; } ///< Hits made while holding a long press.
    int GetBlock() const { return m_Block; }                    ///< Blocks passed.
    int GetEnergyItemCount() const { return m_EnergyCount; }    ///< Hearts taken.
    int GetNoteItemCount() const { return m_MusicCount; }       ///< Music items taken.
    int GetBlood() const { return m_Blood; }
    int GetRecover() const { return m_Recover; } ///< The last heal.
    int GetHitCountByResult(JudgeResult result) const;

    // What follows from them.

    bool IsFullCombo() const { return m_MissCombo == 0; }
    /// The chart's records of a note type, or its `COMBO_NOTES`; 1 when no chart is loaded.
    int GetTotalNum(int noteType = COMBO_NOTES) const;
    /// That result's share of the combo notes.
    float GetHitPercent(JudgeResult result) const;
    /// From 0 to 1. A Perfect and a passed block count one, a Great and an item half.
    float GetTrueAccuracy() const;
    /// In steps of 0.0001. A value that reaches one of the difficulty's boundaries only by rounding stays below it.
    float GetAccuracy() const;
    Grade GetStageEvaluate() const;
    /// Whether every note with one of these chart values is Perfect; true when the chart has none.
    bool IsAll(const std::vector<std::string>& ibmsIds) const;

private:
    int m_Score = 0;
    int m_Damage = 0;
    int m_MaxDamage = 0;
    int m_MaxCombo = 0;
    int m_MissCombo = 0;
    int m_Miss = 0;
    int m_HitCount = 0;
    int m_HitEnemy = 0;
    int m_BossNearHit = 0;
    int m_HideNote = 0;
    int m_LongPressCount = 0;
    int m_LongPressHitCount = 0;
    int m_Block = 0;
    int m_EnergyCount = 0;
    int m_MusicCount = 0;
    int m_Blood = 0;
    int m_Recover = 0;
    /// By `JudgeResult`.
    std::array<int, static_cast<int>(JudgeResult::Fever) + 1> m_Results{};
};

} // namespace GameLogic

/*
 * Counts what happens during a play and derives accuracy, grade and totals from it.
 * `SetPlayResult` records judgements of combo notes, while items, blocks and scores arrive through
 * their own adders. The derived values are worked out anew at each call from these counts and the
 * stage's chart, so they can be asked for in the middle of a play. `GetAccuracy` rounds for
 * display, but the grade uses the unrounded value.
 */
#include "battle/rules/TaskStageTarget.h"

#include <algorithm>

#include "battle/BattleEvents.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "engine/core/Numbers.h"

namespace GameLogic {

namespace {

constexpr float ACCURACY_STEP = 0.0001f;

/// By difficulty, in steps: the values that the result screen must not show unless they were really reached.
constexpr int DISPLAY_BOUNDARIES[][5] = {
    {10000, 8999, 7999, 6999, 6000},
    {10000, 9499, 8999, 7999, 7000},
    {10000, 9499, 8999, 8499, 8000},
};

// Difficulties count from 1; one outside the table has no boundaries.
bool IsDisplayBoundary(int steps, int difficulty) {
    return difficulty >= 1 && difficulty <= std::ssize(DISPLAY_BOUNDARIES) &&
           std::ranges::count(DISPLAY_BOUNDARIES[difficulty - 1], steps) > 0;
}

const std::vector<MusicData>& Notes() {
    return StageBattleComponent::instance().GetMusicData();
}

// Body nodes of a long press are left out even if their data says that they add to the combo.
bool IsComboNote(const MusicData& md) {
    return md.noteData.addCombo && !md.isLongPressing;
}

float Half(int count) {
    return static_cast<float>(count) * 0.5f;
}

} // namespace

void TaskStageTarget::SetPlayResult(int idx, JudgeResult result) {
    const MusicData& md = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    if (!IsJudged(result) || !IsComboNote(md))
        return;
    // The two ends of a long press count every result that they get; other notes only their first.
    if (!md.isLongPressType() && IsJudged(BattleEnemyManager::instance().GetPlayResult(idx)))
        return;

    // Comes before the test for a hit, so that judged results which are not hits are counted too.
    AddCount(result, 1);
    if (!IsHit(result))
        return;
    ++m_HitCount;
    if (md.noteData.type == GameGlobal::NODE_TYPE_BOSS || md.isBossBody())
        ++m_BossNearHit;
    if (md.noteData.type == GameGlobal::NODE_TYPE_HIDE)
        ++m_HideNote;
}

void TaskStageTarget::AddCount(JudgeResult result, int value) {
    // Keeps the index inside `m_Results`.
    if (IsJudged(result) && result <= JudgeResult::Fever)
        m_Results[static_cast<int>(result)] += value;
}

int TaskStageTarget::GetHitCountByResult(JudgeResult result) const {
    return result <= JudgeResult::Fever ? m_Results[static_cast<int>(result)] : 0;
}

void TaskStageTarget::AddScore(int value) {
    AddDamageMax(value);
    m_Score += value;
    // Replaced, not summed, and set before the event so that listeners can read `GetAddScore`.
    m_Damage = value;
    Announce("Battle/OnScoreChanged", {m_Score});
}

void TaskStageTarget::AddComboMax(int value) {
    m_MaxCombo = std::max(m_MaxCombo, value);
}

void TaskStageTarget::AddDamageMax(int value) {
    m_MaxDamage = std::max(m_MaxDamage, value);
}

int TaskStageTarget::GetTotalNum(int noteType) const {
    if (Notes().empty())
        return 1;
    return static_cast<int>(std::ranges::count_if(Notes(), [noteType](const MusicData& md) {
        return noteType == COMBO_NOTES ? IsComboNote(md) : md.noteData.type == noteType;
    }));
}

float TaskStageTarget::GetHitPercent(JudgeResult result) const {
    const int total = GetTotalNum();
    // A loaded chart may have no combo notes, which would otherwise divide by 0.
    return total > 0 ? static_cast<float>(GetHitCountByResult(result)) / static_cast<float>(total) : 0;
}

float TaskStageTarget::GetTrueAccuracy() const {
    // Needed because `GetTotalNum` answers 1 for an empty chart, which would make up notes to
    // divide by.
    if (Notes().empty())
        return 0;
    const int items = GetTotalNum(GameGlobal::NODE_TYPE_HP) + GetTotalNum(GameGlobal::NODE_TYPE_MUSIC);
    const float possible = Half(items) + static_cast<float>(GetTotalNum() + GetTotalNum(GameGlobal::NODE_TYPE_BLOCK));
    // For 100 combo notes, 4 items and 2 blocks, 104 is possible. With 90 Perfects, 8 Greats and
    // all items and blocks, 92 + 6 = 98 is earned, about 0.942.
    const float earned = static_cast<float>(m_Block + GetHitCountByResult(JudgeResult::Perfect)) +
                         Half(m_EnergyCount + m_MusicCount + GetHitCountByResult(JudgeResult::Great));
    return possible > 0 ? earned / possible : 0;
}

float TaskStageTarget::GetAccuracy() const {
    const float accuracy = GetTrueAccuracy();
    int steps = RoundToInt(accuracy / ACCURACY_STEP);
    // At difficulty 2, 0.94988 rounds up to the boundary 9499 and is shown as 0.9498, whereas
    // 0.94994 rounds down to it and keeps 0.9499.
    const bool wasRoundedUp = accuracy < static_cast<float>(steps) * ACCURACY_STEP;
    if (wasRoundedUp && IsDisplayBoundary(steps, StageBattleComponent::instance().GetDiffcult()))
        --steps;
    return static_cast<float>(steps) * ACCURACY_STEP;
}

TaskStageTarget::Grade TaskStageTarget::GetStageEvaluate() const {
    const float accuracy = GetTrueAccuracy();
    // Upper limits belong to the lower grade, so exactly 0.7 is still a "d". As nothing is
    // rounded, 0.99996 stays an "s".
    if (accuracy <= 0.7f)
        return {"d", 0};
    if (accuracy <= 0.7999f)
        return {"c", 1};
    if (accuracy <= 0.8999f)
        return {"b", 2};
    if (accuracy <= 0.9499f)
        return {"a", 3};
    if (accuracy < 1)
        return {"s", 4};
    return {"ss", 5};
}

bool TaskStageTarget::IsAll(const std::vector<std::string>& ibmsIds) const {
    return std::ranges::all_of(Notes(), [&](const MusicData& md) {
        // Body nodes and notes with other chart values pass unchecked; the first asked note that
        // isn't Perfect ends the search.
        const bool isAsked = !md.isLongPressing && std::ranges::count(ibmsIds, md.noteData.ibms_id) > 0;
        return !isAsked || BattleEnemyManager::instance().GetPlayResult(md.objId) == JudgeResult::Perfect;
    });
}

} // namespace GameLogic

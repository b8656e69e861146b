/*
 * Gathers the outcome of a battle from the battle singletons and the selected song in the player
 * data into one struct. Rules can then judge a play from its fields alone. The fields are copies,
 * except for isAllPerfect, which asks TaskStageTarget at the moment it is called and so needs the
 * tally of that battle to be still there.
 */
#include "progress/PlaySummary.h"

#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/stage/StageBattleComponent.h"
#include "foundation/data/DataManager.h"

namespace GameLogic {

PlaySummary PlaySummary::OfBattle(bool isSuccuess) {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    const TaskStageTarget& tally = TaskStageTarget::instance();
    // Designated initializers must follow the order in which PlaySummary declares its fields, so a
    // field moved there has to move here too. The two kinds of miss are easily swapped:
    // GetComboMiss fills miss, which decides a full combo, and GetMiss fills hurtMiss.
    return {
        .musicUid = PlayerData::Get<Value>("Account/SelectedMusicUid").ToString(),
        .difficulty = stage.GetDiffcult(),
        .level = PlayerData::Get<int>("Account/SelectedMusicLevel"),

        .isSuccuess = isSuccuess,
        .failTime = stage.failTime,
        .evaluateNum = stage.evaluateNum,
        .accuracy = tally.GetAccuracy(),
        .leastHpRate = stage.leastHpRate,

        .score = tally.GetScore(),
        .combo = tally.GetComboMax(),
        .miss = tally.GetComboMiss(),
        .hurtMiss = tally.GetMiss(),
        .fever = FeverManager::instance().feverCount(),
        .hitCount = tally.GetHitCount(),
        .perfectCount = tally.GetHitCountByResult(JudgeResult::Perfect),
        .normalNoteTotalCount = tally.GetTotalNum(),
        .lastNoteResult = BattleEnemyManager::instance().GetPlayResult(stage.lastTnoIndex),

        .enemies = tally.GetHitEnemy(),
        .bossHits = tally.GetBossNearHit(),
        .hiddenNotes = tally.GetHideNoteHitCount(),
        .longPresses = tally.GetLongPressFinishCount(),
        .hitsWhileHolding = tally.GetLongPressHit(),
        .blocks = tally.GetBlock(),
        .hearts = tally.GetBlood(),
        .musicItems = tally.GetNoteItemCount(),

        .isAllPerfect =
            [](const std::vector<std::string>& values) { return TaskStageTarget::instance().IsAll(values); },
    };
}

} // namespace GameLogic

// Holding a long press, and letting it go.

#include <algorithm>

#include "actors/action/SpineActionController.h"
#include "actors/notes/LongPressController.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

namespace {

Handle<LongPressController> LongPressAt(int idx) {
    return GameGlobal::gGameMusicScene()->objCtrls[idx].As<LongPressController>();
}

/// Draws a held press as far as the song has come.
void HoldLane(bool isAir) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    const BattleEnemyManager& enemies = BattleEnemyManager::instance();
    const int head = stage.curLpsIdx(isAir);
    const JudgeResult result = enemies.GetPlayResult(head);
    if (!IsHit(result)) {
        enemies.SetLongPressEffect(false, isAir);
        return;
    }

    const MusicData& md = stage.GetMusicDataByIdx(head);
    const Handle<SpineActionController> drawing = GameGlobal::gGameMusicScene()->spineActionCtrls[head];
    if (md.configData.length <= 0 || !drawing)
        return;

    const float fraction = (stage.timeFromMusicStart() - md.tick.ToFloat()) / md.configData.length.ToFloat();
    if (fraction >= 1) {
        drawing->Clip(fraction, result);
        drawing->gameObject().SetActive(false);
        enemies.SetLongPressEffect(false, isAir);
    } else if (fraction >= 0 && !drawing->IsLongPressDestroy()) {
        enemies.SetLongPressEffect(true, isAir);
        drawing->gameObject().SetActive(true);
        drawing->Clip(fraction, result);
    }
}

/// The slots in which a release looks for the end of its press: the present ones while the press is still passing,
/// and otherwise those at the time of its end.
JudgeIndex::Slots SlotsOfRelease(bool isAir) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    const JudgeIndex::Slots present = stage.GetTimeNodeByTick(stage.timeFromMusicStart());
    const auto isOfPress = [isAir](const TimeNodeOrder& slot) { return slot.isLongPressType() && slot.isAir == isAir; };
    if (std::ranges::any_of(present, isOfPress))
        return present;

    const MusicData& head = stage.GetMusicDataByIdx(stage.curLpsIdx(isAir));
    return stage.GetTimeNodeByTick((head.tick + head.configData.length).Round(3));
}

/// Lets the end node judge the release; the nodes before it then take no more touches.
void FinishPress(int head, const TimeNodeOrder& end) {
    const Handle<LongPressController> endNode = LongPressAt(end.idx);
    if (head == -1 || !endNode)
        return;
    endNode->TouchEndResult(end);
    for (int idx = head; idx < end.idx; ++idx) {
        if (const Handle<LongPressController> node = LongPressAt(idx); node && node->isOnAir == end.isAir)
            node->isActive = false;
    }
}

void ReleaseLane(bool isAir) {
    const JudgeIndex::Slots slots = SlotsOfRelease(isAir);
    const auto end = std::ranges::find_if(
        slots, [isAir](const TimeNodeOrder& slot) { return slot.isLongPressEnd && slot.isAir == isAir; });
    if (end != slots.end())
        FinishPress(StageBattleComponent::instance().curLpsIdx(isAir), *end);
    BattleEnemyManager::instance().SetLongPressEffect(false, isAir);
}

} // namespace

void GameTouchPlay::MoveTouchPhaser() const {
    if (isPunchStay)
        HoldLane(false);
    if (isJumpStay)
        HoldLane(true);
}

void GameTouchPlay::EndTouchPhaser() const {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    if (stage.curPunchLpsIdx == -1 && stage.curJumpLpsIdx == -1)
        return;
    if (isJumpEnded)
        ReleaseLane(true);
    if (isPunchEnded)
        ReleaseLane(false);
}

} // namespace GameLogic

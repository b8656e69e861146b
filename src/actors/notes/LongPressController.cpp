/*
 * Judges a held press node by node. Each judge slot reaches `OnControllerHit`, which compares it
 * with the finger on that lane and leads to `Succeed` or `LongPressHurt`; letting go at the end is
 * settled by `TouchEndResult`. The nodes find their press through the head remembered for each
 * lane, and a failure at one node spreads to all of them. `isActive` lets each node be settled
 * only once.
 */
#include "actors/notes/LongPressController.h"

#include <algorithm>

#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/BaseEnemyObjectController.h"
#include "battle/judge/GameMissPlay.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/judge/TimeNodeOrder.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

namespace {

constexpr float FAILED_BAR_ALPHA = 0.391f;

/// The head of each lane's last press, ground first. Unlike the stage's record, it outlasts the head's slots.
struct Presses {
    int head[2] = {-1, -1};
};

int& HeadOn(bool isAir) {
    // The lane serves as the index: false is 0, the ground, and true is 1, the air. Callers assign
    // through the reference.
    return Service<Presses>().head[isAir];
}

/// What the finger on a lane does in this step.
struct Finger {
    explicit Finger(bool isAir) {
        const GameTouchPlay& judge = *GameGlobal::gGameTouchPlay();
        began = isAir ? judge.isJumpBegan : judge.isPunchBegan;
        ended = isAir ? judge.isJumpEnded : judge.isPunchEnded;
        // A step in which the finger lands or lifts does not count as holding.
        holds = (isAir ? judge.isJumpStay : judge.isPunchStay) && !began && !ended;
        hasReacted = isAir ? judge.hasReactAir : judge.hasReactGround;
    }

    bool Satisfies(const TimeNodeOrder& slot) const {
        // A head needs a new touch that nothing else on the lane has reacted to. A body node takes
        // a hold or a touch that begins in this step, and an end node takes only a hold.
        if (slot.isLongPressStart)
            return began && !hasReacted;
        return holds || (slot.isLongPressing && began);
    }

    bool began;
    bool ended;
    bool holds;
    bool hasReacted;
};

/// The nodes of a press on that lane whose head has that chart time, and the head itself if `head` is one. Only the
/// nodes that follow a head carry its time; the head itself carries none.
std::vector<Handle<LongPressController>> NodesOf(bool isAir, Decimal headTime, int head) {
    std::vector<Handle<LongPressController>> nodes;
    for (const MusicData& note : StageBattleComponent::instance().GetMusicData()) {
        const bool follows =
            (note.isLongPressing || note.isLongPressEnd) && note.isAir() == isAir && note.longPressPTick == headTime;
        // Passing -1 as `head` collects the followers alone, as `LeaveStage` does.
        if (note.objId != head && !follows)
            continue;
        if (const auto node = GameMusicScene::instance()->objCtrls[note.objId].As<LongPressController>())
            nodes.push_back(node);
    }
    return nodes;
}

/// Every node of the press that starts at `head`, the head itself included.
std::vector<Handle<LongPressController>> NodesOf(int head) {
    const MusicData& start = StageBattleComponent::instance().GetMusicDataByIdx(head);
    if (!start.isLongPressStart())
        return {};
    return NodesOf(start.isAir(), start.configData.time, head);
}

/// Gets the runner out of a holding pose that nothing else has ended.
void EndHoldPose(bool isAir) {
    // The pose is recognised by "Press" in the animation's name, so renaming those animations
    // would leave her stuck in it.
    const bool isPosing =
        SpineActionController::CurrentAnimationName(GIRL_ACTOR).find("Press") != std::string_view::npos;
    // A press may still be held on the other lane, and its pose must go on.
    if (!isPosing || BattleEnemyManager::instance().IsPressing())
        return;
    const bool mustLand = isAir && GirlManager::instance().IsJumpingAction();
    SpineActionController::Play(mustLand ? ACTION_KEYS::AIR_PRESS_END : ACTION_KEYS::RUN, GIRL_ACTOR);
}

} // namespace

int LongPressController::GetIdx(bool isAir) {
    // Later heads have higher indices, and -1 means none. With 40 remembered and 57 on the stage
    // the result is 57; once the stage is back to -1, the remembered head still counts.
    return std::max(HeadOn(isAir), StageBattleComponent::instance().curLpsIdx(isAir));
}

Handle<SpineActionController> LongPressController::GetSac(bool isAir) {
    const Ref<GameMusicScene> notes = GameMusicScene::instance();
    return notes ? notes->spineActionCtrls[GetIdx(isAir)] : nullptr;
}

void LongPressController::Init() {
    BaseEnemyObjectController::Init();
    isOnAir = m_MusicData.isAir();
    // Each node clears both lanes, not just its own, so the nodes must be initialised before a
    // press is under way; a later `Init` would forget its head.
    for (const bool isAir : {false, true}) {
        HeadOn(isAir) = -1;
        StageBattleComponent::instance().curLpsIdx(isAir) = -1;
    }
}

void LongPressController::OnControllerHit(const TimeNodeOrder& tno) {
    for (const bool isAir : {false, true}) {
        // A -1 is not copied, which is how the remembered head outlasts the stage's record.
        if (const int passing = StageBattleComponent::instance().curLpsIdx(isAir); passing != -1)
            HeadOn(isAir) = passing;
    }
    const BattleEnemyManager& enemies = BattleEnemyManager::instance();
    // Body and end nodes depend on their head: if it was never hit, or has since been marked as
    // missed, they fail whatever the finger does.
    if (!tno.isLongPressStart && !IsHit(enemies.GetPlayResult(HeadOn(tno.isAir)))) {
        LongPressHurt();
        return;
    }

    const Finger finger(tno.isAir);
    // Not every unsatisfied slot is a failure. A head slot without a touch does nothing here, and
    // an end node is not failed in the step in which the finger lifts.
    if (finger.Satisfies(tno))
        Succeed(tno);
    else if (m_MusicData.isLongPressing || (m_MusicData.isLongPressEnd && !finger.ended))
        LongPressHurt();

    if (tno.isLongPressEnd && tno.isLast) {
        enemies.SetLongPressEffect(false, tno.isAir);
        EndHoldPose(tno.isAir);
    }
}

void LongPressController::Succeed(const TimeNodeOrder& tno) {
    // An end node succeeds by holding only in its perfect slots; its other slots pass without
    // effect.
    if (!isActive || (tno.isLongPressEnd && !tno.isPerfectNode))
        return;
    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    enemies.AddHp(tno.idx, -1);
    // On the last slot of an end node, `TouchEndResult` reports the result instead, so it is not
    // reported twice.
    if (!tno.isLast)
        GameGlobal::gGameTouchPlay()->TouchResult(tno.idx, tno.result);
    GameGlobal::gGameMissPlay()->SetMissHardTime(0);

    if (tno.isLongPressStart) {
        enemies.SetLongPressEffect(true, tno.isAir);
    } else if (tno.isLongPressEnd) {
        if (tno.isLast)
            TouchEndResult(tno);
        enemies.SetLongPressEffect(!tno.isLast, tno.isAir);
    }
    // Cleared last, because `TouchEndResult` above returns early on an inactive node.
    isActive = false;
}

void LongPressController::TouchEndResult(const TimeNodeOrder& tno) {
    const BattleEnemyManager& enemies = BattleEnemyManager::instance();
    // Both a release and a hold up to the last slot can lead here, and only the first to arrive
    // may count the finished press.
    if (!isActive || IsJudged(enemies.GetPlayResult(tno.idx)))
        return;
    GameGlobal::gGameTouchPlay()->TouchResult(tno.idx, tno.result);
    TaskStageTarget::instance().AddLongPressFinishCount(1);
    if (const Handle<SpineActionController> bar = GetSac(tno.isAir))
        bar->DestroyLongPress(tno.result);
    enemies.SetLongPressEffect(false, tno.isAir, true);
    isActive = false;
}

void LongPressController::LeaveStage() const {
    // The head's time is read from `longPressPTick`, which only followers carry, so this can't be
    // called on a head.
    for (const Handle<LongPressController>& node : NodesOf(isOnAir, m_MusicData.longPressPTick, -1))
        node->gameObject().SetActive(false);
}

void LongPressController::LongPressHurt() {
    if (!gameObject().activeSelf() || !isActive)
        return;
    // Cleared here, and for the other nodes below, so that one lost press is not failed again by
    // each later node.
    isActive = false;
    BreakCombo();
    const int head = HeadOn(isOnAir);
    const Handle<SpineActionController> bar = GameMusicScene::instance()->spineActionCtrls[head];
    if (bar)
        bar->SetAlpha(FAILED_BAR_ALPHA);

    BattleEnemyManager& enemies = BattleEnemyManager::instance();
    enemies.SetPlayResult(m_Idx, JudgeResult::Miss);
    // The head is among these nodes. With its result now a miss, later slots of the press stop at
    // the head test in `OnControllerHit`.
    const auto nodes = NodesOf(head);
    for (const Handle<LongPressController>& node : nodes) {
        enemies.SetPlayResult(node->m_Idx, JudgeResult::Miss);
        node->isActive = false;
    }

    // She is spared if this press has already tripped her, if its bar is already being destroyed,
    // or if both lanes are being pressed.
    const bool isSpared =
        isHurt || (bar && bar->IsLongPressDestroy()) || (enemies.isAirPressing && enemies.isGroundPressing);
    if (!isSpared && GirlManager::instance().IsAir() == isOnAir)
        Stumble(head, nodes);
    enemies.SetLongPressEffect(false, isOnAir);
}

void LongPressController::Stumble(int head, const std::vector<Handle<LongPressController>>& nodes) {
    // When `IsGod` holds she shows no reaction, but the press is still marked below as having hurt
    // her, so it can't trip her later.
    if (!FeverManager::instance().IsGod()) {
        GirlManager::instance().UnLockActionProtect();
        GameMusicScene::instance()->OnObjBeMissed(head);
        GameGlobal::gGameMissPlay()->SetMissHardTime(0);
        if (!isOnAir && BattleEnemyManager::instance().isGroundPressing)
            SpineActionController::Play(ACTION_KEYS::RUN, GIRL_ACTOR);
    }
    isHurt = true;
    for (const Handle<LongPressController>& node : nodes)
        node->isHurt = true;
}

} // namespace GameLogic

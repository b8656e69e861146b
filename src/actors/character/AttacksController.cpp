/*
 * Answers a judged touch with a burst, a move of the runner and a sound. `ShowAttack` picks one
 * branch by the result; a hit goes on to `ShowAttackEffect`, which hands the move to `GirlManager`
 * and then either plays the note's key sound or starts the hold loop. One-shot sounds end in
 * `PlayOneShot`, which decides from the channels and the last source whether to cut the sound
 * before. The hold loop lives in `GirlManager`, so that other code can find it.
 */
#include "actors/character/AttacksController.h"

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/character/GirlActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/notes/BaseEnemyObjectController.h"
#include "actors/notes/MultHitEnemyController.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/PoolManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace {

// Written by `OnCreated`, so the controller created last is the one that `Instance` gives.
struct CurrentAttacks {
    Handle<AttacksController> controller;
};

// The order of the tests matters: a long press wins over a jump note, and the grade counts only
// after both. Any result but Great gives the perfect key.
std::string_view AttackKeyFor(const MusicData& note, JudgeResult result) {
    if (note.isLongPressType())
        return ACTION_KEYS::PRESS;
    if (note.noteData.jumpNote)
        return ACTION_KEYS::JUMP;
    return result == JudgeResult::Great ? ACTION_KEYS::ATTACK_GREAT : ACTION_KEYS::ATTACK_PERFECT;
}

} // namespace

void AttacksController::Describe(TypeBuilder<AttacksController>& type) {
    type.Field("attackAttackEffectManager", &AttacksController::attackAttackEffectManager);
    type.Field("showAttackAnim", &AttacksController::showAttackAnim);
}

Handle<AttacksController> AttacksController::Instance() {
    return Service<CurrentAttacks>().controller;
}

void AttacksController::OnCreated() {
    Service<CurrentAttacks>().controller = this;
}

// A result that is judged but is neither a jump over nor a hit matches no branch, and shows
// nothing.
void AttacksController::ShowAttack(int id, JudgeResult resultCode, TouchAction actionType, bool isContinue) {
    if (resultCode == JudgeResult::JumpOver) {
        PlayJumpAnim();
    } else if (IsHit(resultCode)) {
        ShowAttackEffect(id, resultCode, isContinue);
    } else if (!IsJudged(resultCode) && !BattleEnemyManager::instance().isMulHitting) {
        if (actionType == TouchAction::SinglePress)
            PlayRandomHitNothingAnim();
        else
            PlayAttackAnim(-1, isContinue, resultCode);
    }
}

void AttacksController::OnShowAttack(int idx, JudgeResult result) const {
    // The cast gives none for a note with another kind of controller, and the result then goes
    // nowhere.
    const auto note = GameMusicScene::instance()->objCtrls[idx].As<BaseEnemyObjectController>();
    if (!note)
        return;
    note->SetShotPause(0);
    note->AttackedSuccessful(result, BattleEnemyManager::instance().IsDead(idx));
}

void AttacksController::ShowAttackEffect(int id, JudgeResult resultCode, bool isContinue) {
    const BattleEnemyManager& enemies = BattleEnemyManager::instance();
    if (attackAttackEffectManager && enemies.GetHitEffectByIdx(id) == "1")
        attackAttackEffectManager->ShowPlayResult(resultCode, id);
    // Only the move depends on this flag; the burst above and the sounds below come either way.
    if (showAttackAnim)
        PlayAttackAnim(id, isContinue, resultCode);

    const MusicData& note = StageBattleComponent::instance().GetMusicDataByIdx(id);
    // A reference, so the loop started below is stored in `GirlManager` itself. While that handle
    // is set, further long press results start no second loop.
    Handle<AudioSource>& holdSound = GirlManager::instance().girlEffectAs;
    if (!note.isLongPressType())
        PlayKeySound(note, resultCode, KeyAudioType::Hit);
    else if (!holdSound && enemies.IsPressing())
        holdSound = AudioManager::instance().PlayLoop("sfx_press");
}

void AttacksController::PlayAttackAnim(int id, bool isContinue, JudgeResult result) const {
    const std::string_view key = AttackKeyFor(StageBattleComponent::instance().GetMusicDataByIdx(id), result);
    if (isContinue)
        GirlManager::instance().AttacksWithoutExchange(result, key, id);
    else
        GirlManager::instance().AttackWithExchange(result, key, id);
}

void AttacksController::PlayJumpAnim() {
    GirlManager::instance().AttacksWithoutExchange(JudgeResult::JumpOver, ACTION_KEYS::JUMP, -1);
    AnnounceEmptyJump();
}

void AttacksController::AnnounceEmptyJump() {
    EventManager::instance().Invoke("Battle/OnEmptyJump");
    PlayOneShot("char_common_empty_jump", KeyAudioType::Others);
}

void AttacksController::PlayRandomHitNothingAnim() {
    if (BattleEnemyManager::instance().IsPressing() || MultHitEnemyController::shared().isBanEmptyAction)
        return;
    const GameTouchPlay& touches = *GameGlobal::gGameTouchPlay();
    // Read before the jump below sets the flag. If jump and punch begin in one touch on the
    // ground, both events and sounds go out, but the key ends as ATTACK_MISS and not
    // JUMP_DOWN_ATTACK.
    const bool wasJumping = GirlManager::instance().IsJumpingAction();
    std::string_view key;
    if (touches.isJumpBegan && !wasJumping) {
        GirlManager::instance().SetJumpingAction(true);
        AnnounceEmptyJump();
        key = ACTION_KEYS::JUMP;
    }
    if (touches.isPunchBegan) {
        EventManager::instance().Invoke("Battle/OnEmptyAtk");
        PlayOneShot("char_common_empty_atk", KeyAudioType::Others);
        key = wasJumping ? ACTION_KEYS::JUMP_DOWN_ATTACK : ACTION_KEYS::ATTACK_MISS;
    }
    // The key is still empty if neither branch chose one, as when jump is touched again in
    // mid-jump without a punch.
    if (const Handle<GirlActionController> girl = GirlActionController::instance())
        girl->Strike(key);
}

void AttacksController::PlayKeySound(const MusicData& note, JudgeResult result, KeyAudioType audioType) {
    // An item that the elfin fetches comes this way too, and plays its one sound itself.
    if (note.isItem())
        return;
    PlayOneShot(note.noteData.key_audio + (result == JudgeResult::Perfect ? "_perfect" : "_great"), audioType);
}

void AttacksController::PlayOneShot(std::string_view keyAudio, KeyAudioType audioType) {
    Handle<AudioSource>& channel = m_Channels[static_cast<int>(audioType)];
    // Hit sound A followed by hit sound C cuts A. With a pickup sound B between them, `m_PreAs` is
    // B when C comes, so A rings out and only its handle is replaced. The hold loop is exempt, as
    // it has to last as long as the press.
    if (channel && channel == m_PreAs && channel->isPlaying() && channel != GirlManager::instance().girlEffectAs)
        PoolManager::instance().FastDestroy(&channel->gameObject());

    // A finished source goes back to the pool, and may soon be playing for someone else.
    const auto forgetFinished = [this, &channel] {
        // By the time a source finishes, the channel may already hold a newer sound, which must
        // keep its handle; hence the test for playing. The callback refers to a member, so it is
        // tied to the life of this object.
        if (channel && !channel->isPlaying())
            channel = nullptr;
    };
    channel = AudioManager::instance().PlayOneShot(keyAudio, ActorUtils::WhileAlive(*this, forgetFinished));
    // Set last, because the cut above needs to compare with the sound before this one.
    m_PreAs = channel;
}

} // namespace GameLogic

/*
 * Keeps a result and a hit point count for each note of the loaded chart, in two vectors that
 * share the chart's index, and brings the notes' objects on stage. PreloadCreateBattleEnemy sizes
 * both vectors and has to run first, as results written before it are dropped. Damage, sound and
 * effect look-ups read the chart through KindOf instead, without the Holds check. Spawning runs
 * from CreateBattleEnemy through CreateObj to FindOrMakeObj.
 */
#include "battle/rules/BattleEnemyManager.h"

#include "actors/action/SpineActionController.h"
#include "actors/boss/Boss.h"
#include "actors/notes/LongPressController.h"
#include "actors/notes/NodeInitController.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusic.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "runtime/config/ConstanceManager.h"

namespace GameLogic {

namespace {

const NoteConfigData& KindOf(int idx) {
    return StageBattleComponent::instance().GetMusicDataByIdx(idx).noteData;
}

// Any difficulty other than 1 or 2 takes the hard ratio.
std::string_view DamageRatioName(int difficulty) {
    if (difficulty == 1)
        return "easyDamageRatio";
    return difficulty == 2 ? "normalDamageRatio" : "hardDamageRatio";
}

bool HasPressToHold(bool isAir) {
    if (StageBattleComponent::instance().curLpsIdx(isAir) < 0)
        return false;
    const Handle<SpineActionController> drawing = LongPressController::GetSac(isAir);
    return drawing && !drawing->IsLongPressAlpha();
}

} // namespace

// Results and hit points stay until the next preload. The zero ratio makes GetDamageValueByIndex
// look it up again for the difficulty then in force.
void BattleEnemyManager::Init() {
    ClearFlags();
    damageRatio = 0;
}

void BattleEnemyManager::ClearFlags() {
    m_CurrentGenIdx = -1;
    isAirPressing = isGroundPressing = false;
    isCharacterAirHitting = isCharacterGroundHitting = false;
    isGhostHitting = isGhostOnAir = false;
    isMulHitting = false;
}

void BattleEnemyManager::PreloadCreateBattleEnemy() {
    ClearFlags();
    const std::vector<MusicData>& notes = StageBattleComponent::instance().GetMusicData();
    // Holds measures only this vector, so m_Hp must be refilled to the same length.
    m_Evaluates.assign(notes.size(), JudgeResult::None);
    m_Hp.clear();
    // A note without a uid starts at 0 and so reads as dead from the outset.
    for (const MusicData& md : notes)
        m_Hp.push_back(md.noteData.uid.empty() ? 0 : 1);
}

JudgeResult BattleEnemyManager::GetPlayResult(int idx) const {
    return Holds(idx) ? m_Evaluates[idx] : JudgeResult::None;
}

void BattleEnemyManager::SetPlayResult(int idx, JudgeResult result) {
    if (!Holds(idx))
        return;
    TaskStageTarget::instance().SetPlayResult(idx, result);
    m_Evaluates[idx] = result;
    // Each stored result costs a point, even on the same note: three hits on a multi-hit take it
    // from 1 to -2. IsDead therefore tests for less than 1, and AddHp with 1 would leave that note
    // dead at -1.
    --m_Hp[idx];
}

bool BattleEnemyManager::IsDead(int idx) const {
    return !Holds(idx) || m_Hp[idx] < 1;
}

void BattleEnemyManager::AddHp(int idx, int value) {
    if (Holds(idx))
        m_Hp[idx] += value;
}

int BattleEnemyManager::GetDamageValueByIndex(int idx) {
    // Zero means not looked up yet. The ratio is then kept, so a change of difficulty goes unseen
    // until Init. Damage 30 at a ratio of 1.5 gives 45.
    if (damageRatio == 0)
        damageRatio =
            ConstanceManager::instance().GetFloat(DamageRatioName(StageBattleComponent::instance().GetDiffcult()));
    return RoundToInt(static_cast<float>(KindOf(idx).damage) * damageRatio);
}

const std::string& BattleEnemyManager::GetNodeAudioByIdx(int idx) const {
    return KindOf(idx).key_audio;
}

const std::string& BattleEnemyManager::GetNodeUidByIdx(int idx) const {
    return KindOf(idx).uid;
}

// Returns a copy, because the empty string is a temporary that a reference would outlive.
std::string BattleEnemyManager::GetHitEffectByIdx(int idx) const {
    return KindOf(idx).isShowPlayEffect ? KindOf(idx).effect : "";
}

void BattleEnemyManager::SetLongPressEffect(bool isTo, bool isAir, bool isForce) const {
    // Holds even when forced. Switching off needs no press, so an effect can be ended after its
    // press has gone.
    if (isTo && !HasPressToHold(isAir))
        return;
    if (isForce || isTo != (isAir ? isAirPressing : isGroundPressing))
        SpineActionController::PlayLongPressEffect(isTo, isAir);
}

void BattleEnemyManager::StopLongPressEffects() const {
    SetLongPressEffect(false, false);
    SetLongPressEffect(false, true);
}

Handle<GameObject> BattleEnemyManager::CreateBattleEnemy(int idx) {
    const MusicData& md = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    // A long press thus adds one to passIdx, through its head, however many body nodes it has.
    if (!md.isLongPressing && !md.isLongPressEnd)
        ++GameGlobal::gGameMusicScene()->passIdx;
    // Body nodes are created inactive.
    const Handle<GameObject> object = CreateObj(idx, !md.isLongPressing);
    m_CurrentGenIdx = idx;
    return object;
}

Handle<GameObject> BattleEnemyManager::CreateObj(int idx, bool isVisible) const {
    const Handle<GameObject> object = FindOrMakeObj(idx);
    const Handle<NodeInitController> starter = GameGlobal::gGameMusicScene()->nodeInitCtrls[idx];
    if (object && starter) {
        // The starter is hidden before the object is activated, and runs last. If either is
        // missing, the object is returned as it was found.
        starter->SetVisible(false);
        object->SetActive(isVisible);
        starter->Run();
    }
    return object;
}

Handle<GameObject> BattleEnemyManager::FindOrMakeObj(int idx) const {
    const std::string name = GetObjPath(idx);
    // Notes that name the boss share its one object, so this test precedes any loading. Others try
    // the preloaded object, then a preload on the spot, then creation by name.
    if (name == Boss::Instance().GetBossName())
        return Boss::Instance().GetGameObject();

    GameMusicScene& scene = *GameGlobal::gGameMusicScene();
    Handle<GameObject> object = scene.GetPreLoadGameObject(idx);
    if (!object)
        object = scene.PreLoad(idx);
    if (!object && !name.empty())
        object = StageBattleComponent::instance().AddObj(name);
    return object;
}

std::string BattleEnemyManager::GetObjPath(int idx) const {
    return GameGlobal::gGameMusic()->GetNodeAnimation(idx);
}

} // namespace GameLogic

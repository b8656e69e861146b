// What a hit is worth. The sums are in 32-bit floats and in this order; any other way gives other scores.

#include <algorithm>
#include <cmath>

#include "actors/character/GirlManager.h"
#include "actors/notes/MultHitEnemyController.h"
#include "battle/BattleEvents.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/core/Numbers.h"

namespace GameLogic {

namespace {

// Flat amounts: `CalScore` returns them before combo, fever or any modifier is applied.
constexpr int BODY_NODE_SCORE = 10;
constexpr int MULTI_HIT_TAP_SCORE = 20;

// Looks for a hit stored by an earlier tap. The first tap must be scored before its own result is
// stored, or it would get the flat tap score instead of the note's full one.
bool IsRepeatedTap(const MusicData& md) {
    return md.isMul() && IsHit(BattleEnemyManager::instance().GetPlayResult(md.objId));
}

bool HasHadEnoughTaps(const MusicData& md) {
    // Without a controller of this type the note does not count as finished, and its repeated taps
    // go on paying.
    const auto multiHit = GameGlobal::gGameMusicScene()->objCtrls[md.objId].As<MultHitEnemyController>();
    return multiHit && multiHit->isOver();
}

/// A tenth for every ten of the combo.
float ComboBonus() {
    const auto combo = static_cast<float>(StageBattleComponent::instance().GetCombo());
    // A combo of 37 gives 3 whole steps, so 0.3. A combo of 64 gives 0.6, which the default
    // `comboRate` cuts to 0.5.
    const float steps = std::floor(combo / 100 / 0.1f);
    return std::min(steps * 0.1f, BattleProperty::instance().comboRate);
}

/// The modifiers add up rather than multiply: each gives what it has above 1.
float ScoreFactor(const NoteConfigData& kind, JudgeResult result) {
    const BattleProperty& property = BattleProperty::instance();
    const bool isFever = FeverManager::instance().IsOnFeverState();
    const float judgement = (result == JudgeResult::Great ? 0.5f : property.perfectScoreExtra) + (isFever ? 0.5f : 0);
    const float fever = isFever ? property.feverScoreRate : 1;
    const float boss = kind.hasBossAction() ? property.bossAttackScoreRate : 1;
    const float hidden = kind.type == GameGlobal::NODE_TYPE_HIDE ? property.hideNoteRate : 1;
    // The 4 takes away the neutral 1 of the four terms after `judgement`. With default modifiers a
    // Perfect comes to 1 and a Great to 0.5; a fever adds 0.5 to either. With a `feverScoreRate`
    // of 1.2, a Perfect in a fever gives 1.5 + 1 + 1.2 + 1 + 1 - 4 = 1.7.
    return judgement + property.scoreExtraRate + fever + boss + hidden - 4;
}

/// A ground note needs the runner on the ground, or a press that brings her down.
bool IsOutOfReach(const MusicData& md) {
    return md.noteData.pathway == 0 && !md.isLongPressType() && GirlManager::instance().IsAir() &&
           !GameGlobal::gGameTouchPlay()->isPunchBegan;
}

/// A long press pays for no more body nodes than it has. True when this one is paid.
bool CountBodyNode(const MusicData& node) {
    StageBattleComponent& stage = StageBattleComponent::instance();
    // This is a copy, so the raised count has to be written back with `SetMusicData`, or the limit
    // would never be reached.
    MusicData head = stage.GetLongPressHead(node);
    if (head.longPressNum >= head.longPressCount())
        return false;
    ++head.longPressNum;
    stage.SetMusicData(head);
    return true;
}

struct HitEvents {
    std::string_view ground;
    std::string_view air;
    std::string_view both;
};

constexpr HitEvents PERFECT{"Battle/OnNotePerfectHit", "Battle/OnNotePerfectAirHit", "Battle/OnDoubleNotePerfectHit"};
constexpr HitEvents GREAT{"Battle/OnNoteGreatHit", "Battle/OnNoteGreatAirHit", "Battle/OnDoubleNoteGreatHit"};
constexpr HitEvents FEVER_PERFECT{"Battle/OnNoteGoldPerfectHit", "Battle/OnNoteGoldPerfectAirHit",
                                  "Battle/OnDoubleNoteGoldPerfectHit"};
constexpr HitEvents FEVER_GREAT{"Battle/OnNoteGoldGreatHit", "Battle/OnNoteGoldGreatAirHit",
                                "Battle/OnDoubleNoteGoldGreatHit"};

// During a fever, any result other than Perfect takes the Great set. Outside one, a result that is
// neither gives null, and `AnnounceHit` stays silent.
const HitEvents* EventsOf(JudgeResult result) {
    const bool isPerfect = result == JudgeResult::Perfect;
    if (FeverManager::instance().IsOnFeverState())
        return isPerfect ? &FEVER_PERFECT : &FEVER_GREAT;
    if (isPerfect)
        return &PERFECT;
    return result == JudgeResult::Great ? &GREAT : nullptr;
}

void AnnounceHit(const MusicData& md, JudgeResult result) {
    const HitEvents* events = EventsOf(result);
    // Body nodes, multi-hit notes and items raise none of these events, though they can still
    // score.
    if (!events || md.isLongPressing || md.isMul() || md.isItem())
        return;
    if (md.isDouble())
        Announce(events->both);
    else
        Announce(GameTouchPlay::IsStruckInAir(md) ? events->air : events->ground);
}

} // namespace

void BattleRoleAttributeComponent::AttackScore(int idx, JudgeResult result) const {
    const MusicData& md = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    // Leaves before anything is touched: no fever, no score, no event.
    if (IsOutOfReach(md))
        return;

    // The hit that fills the gauge is already scored as part of the fever.
    CalCritical(md, result);
    const int score = CalScore(md, result);
    // `CountBodyNode` changes the head's count, so it must run for body nodes alone and once for
    // each. Past the limit the score is dropped.
    if (!md.isLongPressing || CountBodyNode(md))
        TaskStageTarget::instance().AddScore(score);
    AnnounceHit(md, result);
}

void BattleRoleAttributeComponent::CalCritical(const MusicData& md, JudgeResult result) const {
    FeverManager& fever = FeverManager::instance();
    if (md.isLongPressing || IsRepeatedTap(md) || fever.IsOnFeverState())
        return;
    const float share = result == JudgeResult::Great ? 0.5f : 1;
    // Halves go to the even number: a Great on a note worth 5 gives 2.5, so 2, and on one worth 1
    // it gives 0.5, so 0. Less than one point is not passed on, which also spares the gauge's
    // events.
    const float points = RoundHalfEven(share * static_cast<float>(md.noteData.fever));
    if (points >= 1)
        fever.AddFever(points);
}

int BattleRoleAttributeComponent::CalScore(const MusicData& md, JudgeResult result) const {
    if (md.isLongPressing)
        return BODY_NODE_SCORE;
    // Both flat cases come before the combo part, so they can't trigger the top combo display.
    if (IsRepeatedTap(md))
        return HasHadEnoughTaps(md) ? 0 : MULTI_HIT_TAP_SCORE;

    const float comboFactor = 1 + ComboBonus();
    const Handle<AttackEffectManager> effects = AttackEffectManager::instance();
    // Calculating a score has a visible effect here: each full-value hit with the combo bonus at
    // its limit asks for the display.
    if (effects && comboFactor - 1 >= BattleProperty::instance().comboRate)
        effects->ShowTopComboBonus();
    // A note worth 200, hit as a Great at a combo of 37 outside a fever with default modifiers,
    // gives 200 * 1.3 * 0.5 = 130.
    return RoundToInt(static_cast<float>(md.noteData.score) * comboFactor * ScoreFactor(md.noteData, result));
}

} // namespace GameLogic

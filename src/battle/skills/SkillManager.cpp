/*
 * Turns the chosen character and elfin into changes of the battle's modifiers. Each skill is a
 * function that overwrites fields of `BattleProperty`, and a table pairs it with a uid built from
 * the chosen index. `SkillManager::Apply` looks up both and runs the character's first; the two
 * groups write different fields. Values that no skill sets keep what the instance held, so apply
 * them to a fresh one, and before `BattleRoleAttributeComponent::Init` fills the hit points from
 * `maxHp`.
 */
#include "battle/skills/SkillManager.h"

#include <algorithm>

#include "battle/BattleEvents.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"

namespace GameLogic {

namespace {

// Characters.

void RockSkill(BattleProperty& battle) {
    battle.maxHp = 300;
}

void RampageSkill(BattleProperty& battle) {
    battle.maxHp = 250;
    battle.greatToPerfect = 3;
    Announce("Battle/OnGreat2Perfect");
}

void SleepSkill(BattleProperty& battle) {
    battle.maxHp = 200;
    battle.isAutoPlay = true;
}

void BunnySkill(BattleProperty& battle) {
    battle.maxHp = 200;
    battle.heartNoteRate = 3;
    battle.musicNoteRate = 3;
    // A hidden note's Perfect then has a factor of 1 + 1 + 1 + 1 + 3 - 4 = 3.
    battle.hideNoteRate = 3;
    battle.blockNoteRate = 3;
}

void PilotSkill(BattleProperty& battle) {
    battle.maxHp = 250;
    // `FeverManager` reads this when a fever starts and shows the runner as invincible for
    // `feverTime`.
    battle.isFeverGod = true;
}

void IdolSkill(BattleProperty& battle) {
    battle.maxHp = 200;
    battle.expRate = 1.5f;
}

void ZombiaSkill(BattleProperty& battle) {
    battle.maxHp = 250;
    battle.hasGodChance = true;
    // The flag alone gives no first chance; `AddHp` looks at this count.
    battle.godTimeCount = 1;
}

void JokerSkill(BattleProperty& battle) {
    battle.maxHp = 200;
    // Lets the bonus grow up to a combo of 70, where the default stops at 50.
    battle.comboRate = 0.7f;
}

void ViolinSkill(BattleProperty& battle) {
    battle.maxHp = 250;
    battle.missComboMax = 100;
}

void MaidSkill(BattleProperty& battle) {
    battle.maxHp = 250;
    battle.hpSkillCount = 1;
    battle.hpRevive = 100;
    battle.reviveRate = 2.5f;
    battle.skillMissHardTime = 2.0_dec;
}

void MagicSkill(BattleProperty& battle) {
    battle.maxHp = 200;
    // Below the default of 120, so fewer points start a fever.
    battle.maxFever = 100;
}

void EvilSkill(BattleProperty& battle) {
    battle.maxHp = 200;
    // The sign is the direction and the size is the interval: one point lost every 0.1 seconds
    // while `isHpChangable` is on, so 200 points last 20 seconds without healing.
    battle.hpChangedPerTime = -0.1_dec;
    battle.scoreExtraRate = 1.25f;
}

// Elfins.

void LongFeverSkill(BattleProperty& battle) {
    battle.feverTime = 7;
}

void AngelSkill(BattleProperty& battle) {
    battle.hurtReduce = 6;
}

void LongGuardSkill(BattleProperty& battle) {
    battle.missHardTime = 2;
}

void MissSaveSkill(BattleProperty& battle) {
    battle.missToGreat = 3;
    Announce("Battle/OnMiss2Great");
}

void FanRobotSkill(BattleProperty& battle) {
    // The default of -1 lies below any resting hit points. With the default duration and interval,
    // 15 seconds at 0.1 each restore up to 150 points.
    battle.reviveDeadline = 50;
}

void MagicGirlSkill(BattleProperty& battle) {
    battle.feverScoreRate = 1.2f;
}

void DragonGirlSkill(BattleProperty& battle) {
    battle.bossAttackScoreRate = 1.3f;
}

/// It also makes up for the hit points that `EvilSkill` drains.
void PerfectBonusSkill(BattleProperty& battle) {
    battle.perfectScoreExtra = 1.05f;
    // The same number as in the uid "Character_11"; the two must stay in step.
    if (StageBattleComponent::instance().GetRoleIndex() == 11) {
        battle.perfectHpRevive = 2;
        battle.musicNoteAddHp = 2;
    }
}

// The numbers are rows of the tables "character" and "elfin".
// clang-format off
constexpr ISkill SKILLS[] = {
    {"Character_0",  RockSkill},
    {"Character_1",  RampageSkill},
    {"Character_2",  SleepSkill},
    {"Character_3",  BunnySkill},
    {"Character_4",  PilotSkill},
    {"Character_5",  IdolSkill},
    {"Character_6",  ZombiaSkill},
    {"Character_7",  JokerSkill},
    {"Character_8",  ViolinSkill},
    {"Character_9",  MaidSkill},
    {"Character_10", MagicSkill},
    {"Character_11", EvilSkill},
    {"Elfin_0",      LongFeverSkill},
    {"Elfin_1",      AngelSkill},
    {"Elfin_2",      LongGuardSkill},
    {"Elfin_3",      MissSaveSkill},
    {"Elfin_4",      FanRobotSkill},
    {"Elfin_5",      MagicGirlSkill},
    {"Elfin_6",      DragonGirlSkill},
    {"Elfin_7",      PerfectBonusSkill},
};
// clang-format on

const ISkill* FindSkill(std::string_view uid) {
    const ISkill* skill = std::ranges::find(SKILLS, uid, &ISkill::uid);
    // An unknown uid gives null, and `SkillManager::Apply` then changes nothing for it.
    return skill != std::end(SKILLS) ? skill : nullptr;
}

} // namespace

void ISkill::Apply() const {
    // Fetches the instance at each call, since a new battle replaces it.
    m_Changes(BattleProperty::instance());
}

void SkillManager::Apply() {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    characterSkill = FindSkill(fmt::format("Character_{0}", stage.GetRoleIndex()));
    elfinSkill = FindSkill(fmt::format("Elfin_{0}", stage.GetElfinIndex()));
    if (characterSkill)
        characterSkill->Apply();
    if (elfinSkill)
        elfinSkill->Apply();
}

} // namespace GameLogic

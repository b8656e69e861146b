#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Singleton.h"

namespace GameLogic {

/// The modifiers of one battle. The defaults describe a battle without skills, and the rules never ask who is playing:
/// they read these. Every `InitGame` replaces the instance, so don't keep a reference to it. Times are seconds.
class BattleProperty : public Singleton<BattleProperty> {
public:
    bool isAutoPlay = false;
    float expRate = 1;

    // Judgement.
    int greatToPerfect = 0; ///< Greats that are still turned into Perfects.
    int missToGreat = 0;    ///< Misses that are still turned into Greats.
    int missComboMax = 0;   ///< A miss resets only a combo that has reached this.

    // Score.
    float scoreExtraRate = 1;
    float perfectScoreExtra = 1; ///< The factor of a Perfect; a Great's is 0.5.
    float comboRate = 0.5f;      ///< The most that the combo adds to the score's factor.
    float feverScoreRate = 1;
    float bossAttackScoreRate = 1;
    float hideNoteRate = 1;
    float blockNoteRate = 1;
    float musicNoteRate = 1;
    float heartNoteRate = 1; ///< Of the bonus for a heart taken at full health.

    // Fever.
    float maxFever = 120;
    float feverTime = 5;
    bool isFeverGod = false; ///< Invincible during a fever.

    // Hit points.
    int maxHp = 300;
    int hurtReduce = 0; ///< Taken off the damage of a miss.
    float blockDamageRate = 1;
    Decimal missHardTime = 1.2_dec;      ///< Invincibility after being hurt.
    Decimal skillMissHardTime = 2.0_dec; ///< Invincibility from the emergency heal and the revival.
    int perfectHpRevive = 0;             ///< Healed by each Perfect.
    int musicNoteAddHp = 0;              ///< Healed by each music item.

    // The steady change: one hit point of this sign every so many seconds, while it is switched on.
    Decimal hpChangedPerTime = 0;
    bool isHpChangable = false;

    // The last chance: running out of hit points leaves one, and makes the runner invincible.
    int godTimeCount = 0;
    float godTime = 15;
    bool isInGod = false;
    bool hasGodChance = false; ///< A heart gives the chance back.

    // The emergency heal: a heart taken below `hpRevive` heals `reviveRate` times as much.
    int hpSkillCount = 0;
    int hpRevive = 100;
    float reviveRate = 1;

    // The revival: from below `reviveDeadline`, one hit point every `reviveValue` until `reviveDuration` is spent.
    int reviveDeadline = -1;
    Decimal reviveDuration = 15;
    Decimal reviveValue = 0.1_dec;
    bool isReviveInvoked = false;
};

} // namespace GameLogic

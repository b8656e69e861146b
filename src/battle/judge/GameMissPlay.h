#pragma once

#include "engine/core/Decimal.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The miss handler of one battle. It also keeps the runner's invincibility after being hurt.
class GameMissPlay {
public:
    void Init() { m_MissHardTime = -1; }

    /// Seconds of invincibility left; none at 0 and below. The note timeline counts it down.
    Decimal GetMissHardTime() const { return m_MissHardTime; }
    void SetMissHardTime(Decimal seconds);

    /// Hands a miss to the note's object, which decides whether it applies, unless a skill saves the note first.
    void MissCube(int idx, Decimal currentTick) const;
    /// Spends a charge to turn the note, and its partner in a double, into a Great. True when it did.
    bool SkillMiss(int idx) const;

private:
    Decimal m_MissHardTime = -1;
};

} // namespace GameLogic

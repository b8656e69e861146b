#pragma once

#include "battle/JudgeResult.h"
#include "engine/core/Decimal.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

// An actor index is a note's place in the chart, or one of these.
inline constexpr int GIRL_ACTOR = -1;
inline constexpr int BOSS_ACTOR = -2;

/// The rule side of an actor: what starting, being hit and being missed mean for its kind.
/// The actor's `SpineActionController` adds it, binds it and initialises it, usually while the object is inactive.
class BaseSpineObjectController : public Component {
public:
    virtual void SetIdx(int idx) { m_Idx = idx; }
    virtual void Init() = 0;
    /// Whether the note's passing is a miss. It may reset the combo even when it is not.
    virtual bool ControllerMissCheck(int idx, Decimal currentTick) = 0;
    /// The actor comes on stage.
    virtual void OnControllerStart() = 0;
    /// Applies a miss, and tells whether it counted.
    virtual bool OnControllerMiss(int idx) = 0;
    virtual void OnControllerAttacked(JudgeResult result, bool isDeaded) = 0;

    int GetIdx() const { return m_Idx; }

protected:
    int m_Idx = -1;
};

} // namespace GameLogic

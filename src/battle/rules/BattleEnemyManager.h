#pragma once

#include <string>
#include <vector>

#include "battle/JudgeResult.h"
#include "foundation/Singleton.h"

namespace Engine {
class GameObject;
}

namespace GameLogic {

/// What a battle knows about its notes beyond the chart: their results and hit points, and the flags that the judge
/// and the actors share. A note is named by its place in the chart; any other index reads as an unjudged, dead note,
/// and writing to it does nothing.
class BattleEnemyManager : public Singleton<BattleEnemyManager> {
public:
    /// Clears the flags, the spawn index and the damage ratio.
    void Init() override;
    /// Makes every note of the loaded chart unjudged and alive.
    void PreloadCreateBattleEnemy();

    JudgeResult GetPlayResult(int idx) const;
    /// Counts the result in the tally, stores it and takes a hit point from the note.
    void SetPlayResult(int idx, JudgeResult result);
    bool IsDead(int idx) const;
    void AddHp(int idx, int value);

    /// The kind's damage at the present difficulty.
    int GetDamageValueByIndex(int idx);
    const std::string& GetNodeAudioByIdx(int idx) const;
    const std::string& GetNodeUidByIdx(int idx) const;
    /// Empty when the kind shows no hit effect.
    std::string GetHitEffectByIdx(int idx) const;

    /// Switching on needs a press on that lane that is not fading. Unless forced, only a change has any effect.
    void SetLongPressEffect(bool isTo, bool isAir, bool isForce = false) const;
    /// Switches the ground lane's effect off, then the air lane's.
    void StopLongPressEffects() const;

    /// Brings a note on stage at its spawn time. None when it has no object.
    Handle<GameObject> CreateBattleEnemy(int idx);
    Handle<GameObject> CreateObj(int idx, bool isVisible) const;
    std::string GetObjPath(int idx) const;
    /// The note that was spawned last; -1 before any.
    int GetCurrentGenIdx() const { return m_CurrentGenIdx; }

    bool IsPressing() const { return isGroundPressing || isAirPressing; }

    // The lane's long-press effect is on.
    bool isAirPressing = false;
    bool isGroundPressing = false;
    // The runner struck on that lane within the last 0.1 s.
    bool isCharacterGroundHitting = false;
    bool isCharacterAirHitting = false;
    // The shadow, which strikes for her while she holds a long press.
    bool isGhostHitting = false;
    bool isGhostOnAir = false;
    /// A multi-hit note is being struck.
    bool isMulHitting = false;

    /// 0 until it is looked up.
    float damageRatio = 0;

private:
    void ClearFlags();
    bool Holds(int idx) const { return idx >= 0 && idx < std::ssize(m_Evaluates); }
    Handle<GameObject> FindOrMakeObj(int idx) const;

    int m_CurrentGenIdx = -1;
    std::vector<int> m_Hp;
    std::vector<JudgeResult> m_Evaluates;
};

} // namespace GameLogic

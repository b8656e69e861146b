#pragma once

#include <string_view>

#include "actors/action/BaseSpineObjectController.h"
#include "charts/notes/MusicData.h"

namespace Engine {
class Renderer;
class SkeletonAnimation;
} // namespace Engine

namespace GameLogic {

class SpineMountController;

/// What all notes share: a timed entrance, the heart that some carry, and the usual meaning of a hit and of a miss.
/// No code moves a note; its "in" animation carries it past the strike point.
class BaseEnemyObjectController : public BaseSpineObjectController {
public:
    /// The bone at the note's centre.
    static constexpr std::string_view POINT_CENTER = "pc";

    static void Describe(TypeBuilder<BaseEnemyObjectController>& type);

    void Init() override;
    bool ControllerMissCheck(int idx, Decimal currentTick) override;
    void OnControllerStart() override;
    bool OnControllerMiss(int idx) override;
    void OnControllerAttacked(JudgeResult result, bool isDeaded) override;

    virtual bool IsShotPause() const { return false; }
    virtual void SetShotPause(Decimal /*tick*/) {}
    /// After a hit or a miss, for a kind that removes its object.
    virtual void OnAttackDestory() {}

    /// A judged touch has struck the note.
    void AttackedSuccessful(JudgeResult result, bool isDead);
    /// It has no skeleton.
    bool IsEmptyNode() const;
    /// Puts a heart on the bone "hp".
    void MakeBlood();

    /// Hits are ignored.
    bool attackedDoNothing = false;

protected:
    void PlayAction(std::string_view actionKey) const;
    /// Resets the combo. Only the note's first reset is counted as a break.
    void BreakCombo();
    /// What any heart does: heals, scores at full health, and feeds the skills that wait for one.
    static void Heal(int amount, bool isAir);

    MusicData m_MusicData;

private:
    bool carriesHeart() const;
    void SetShown(bool isShown) const;
    void SyncEntranceSoon();
    void SyncEntrance();
    void TakeHeart();
    void AlertPartner() const;

    Handle<SpineMountController> m_SpineMountController;
    Handle<SkeletonAnimation> m_SkeletonAnimation;
    Handle<SkeletonAnimation> m_BloodAnimtion;
    Handle<Renderer> m_Renderer;
    int m_HpAdd = 0;
    float m_ShowTick = 0;
    bool m_HasBrokenCombo = false;
};

/// The plain enemy, and the block.
class NormalEnemyController : public BaseEnemyObjectController {
public:
    bool OnControllerMiss(int idx) override;
    void OnAttackDestory() override;
};

} // namespace GameLogic

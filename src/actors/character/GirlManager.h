#pragma once

#include <string_view>

#include "battle/JudgeResult.h"
#include "engine/core/Maths.h"
#include "foundation/SingletonMonoBehaviour.h"

namespace Engine {
class Animator;
class AudioSource;
} // namespace Engine

namespace GameLogic {

class GirlActionController;
class SpineActionController;

/// Owns the runner of a battle: spawns her and her shadow, brings her on stage, keeps her lane for the rules to read,
/// shows her hurts, and drains the fever.
class GirlManager : public SingletonMonoBehaviour<GirlManager> {
public:
    static void Describe(TypeBuilder<GirlManager>& type);

    /// Spawns the selected character, hidden.
    void Reset();
    /// Shows her after 0.1 s; touches count once `playWaitForComeOut` is over.
    void ComeOut();

    /// Her lane, or "tone". The states of her animator set it.
    bool IsAir() const { return m_IsAir; }
    void SetTone(bool isAir) { m_IsAir = isAir; }
    bool IsJumpingAction() const { return m_IsJumpingAction; }
    void SetJumpingAction(bool value) { m_IsJumpingAction = value; }
    /// On the ground, and not jumping.
    void Land();

    void UnLockActionProtect() const;
    /// The two do the same.
    void AttacksWithoutExchange(JudgeResult result, std::string_view actKey, int id) const;
    void AttackWithExchange(JudgeResult result, std::string_view actKey, int id) const;

    /// Her reaction to a miss that counted: a flinch, and a blink for as long as she can't be hurt again.
    void BeAttackEffect();
    /// The flinch alone. It goes straight onto the skeleton, past the actions and their protection.
    void Hurt();
    /// Sets the mid-jump flinch on her skeleton, and gives the time at which it takes over from the jump.
    float PlayAirHurt() const;
    void StopBeAttckedEffect() {}
    void RecoveryEffect(int hp) const;
    /// Stops her skeleton for good, when the stage is lost.
    void DestroyGirlSpineAnimation();

    const Handle<Animator>& animator() const { return m_CurAnimator; }
    /// Zero when there is no runner.
    Vec3 GetCurrentGirlPositon() const;
    /// The bone's x, at a height that depends only on her lane.
    Vec3 GetCurrentGirlBonePosition(std::string_view boneName) const;

    /// One frame's share of the fever gauge.
    void ReduceFeverEnergyPerFixedTime() const;

    Handle<GameObject> girl;
    Handle<GameObject> girlGhost;
    /// The looping sound of a held press; none until the first.
    Handle<AudioSource> girlEffectAs;
    /// Ends the blink of the last hurt.
    TaskHandle hurtCoroutine;
    float playWaitForComeOut = 0;
    /// While true, the judge ignores touches.
    bool isCommingOut = true;

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    Task ShowGirl();
    Task AllowTouches();
    void Blink();

    bool m_IsJumpingAction = false;
    bool m_IsAir = false;
    Handle<GirlActionController> m_CurGirlActionController;
    Handle<Animator> m_CurAnimator;
    Handle<SpineActionController> m_Sac;
};

} // namespace GameLogic

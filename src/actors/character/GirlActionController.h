#pragma once

#include <string_view>

#include "actors/action/BaseSpineObjectController.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Animator;
class ClipPlayer;
class Material;
class ParticleSystem;
} // namespace Engine

namespace GameLogic {

class SpineActionController;

/// The runner's object controller. It picks the attack that fits a judged touch, and lets her shadow strike for her
/// while she holds a long press. In all of these, `id` is a chart index, or -1 for no note in particular.
class GirlActionController : public BaseSpineObjectController {
public:
    /// The present runner's; none outside a battle.
    static Handle<GirlActionController> instance();

    void Init() override;
    bool ControllerMissCheck(int, Decimal) override { return true; }
    void OnControllerStart() override;
    bool OnControllerMiss(int) override { return true; }
    void OnControllerAttacked(JudgeResult, bool) override {}

    void AttackQuick(std::string_view actKey, JudgeResult result, int id);
    /// Turns a ground attack into the one that fits her height and the note's lane.
    std::string_view JumpAttack(std::string_view atkName, JudgeResult result, int id) const;
    /// Plays the action as it is, unless the stage is lost.
    void Attack(std::string_view actKey, JudgeResult result) const;
    /// Plays an attack. A down-hit at the very end of a jump skips its first frame, as she has all but landed.
    void Strike(std::string_view actKey) const;

    void GhostAttack(JudgeResult result, int id);
    /// Shows the shadow in full, and fades it out after `dt` seconds.
    void GhostDisappear(float dt);
    /// It has not faded out completely.
    bool isGhostShowing() const;

    void Pause() const;
    void Resume() const;

    /// None once the stage is lost.
    const Handle<SpineActionController>& spineActionCtrl() const { return m_SpineActionCtrl; }
    const Handle<Animator>& animator() const { return m_Animator; }
    Handle<GameObject> go() const;
    const Ref<Material>& ghostMtrl() const { return m_GhostMtrl; }
    const Handle<ClipPlayer>& ghostAnimation() const { return m_GhostAnimation; }
    const Handle<ParticleSystem>& ghostParticles() const { return m_GhostParticles; }

private:
    void BindGhost(const Handle<GameObject>& ghost);
    void MarkHitting(bool isAir) const;
    void ScatterGhost() const;

    Handle<SpineActionController> m_SpineActionCtrl;
    Handle<Animator> m_Animator;
    Ref<Material> m_GhostMtrl;
    Handle<ClipPlayer> m_GhostAnimation;
    Handle<ParticleSystem> m_GhostParticles;
    Tween m_GhostDisapparTwn;
    Tween m_GhostDisapparSeq;
};

} // namespace GameLogic

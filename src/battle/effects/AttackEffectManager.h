#pragma once

#include <array>

#include "battle/JudgeResult.h"
#include "engine/scene/Component.h"

namespace QuilloTools {
class Effect;
}

namespace GameLogic {

/// Shows where a note was hit, and holds the effects of the selected character's and elfin's skills for the rules to
/// switch on. An effect that the selection does not use, or whose template is missing, is none.
class AttackEffectManager : public Component {
public:
    static void Describe(TypeBuilder<AttackEffectManager>& type);

    /// The battle scene's; none outside it.
    static Handle<AttackEffectManager> instance();

    /// Once per battle, when the runner exists: prepares the skill effects.
    void Reset();
    /// Prepares the fever effect and the hit effects, which are the same for every character.
    void SetEffectByCharact(int heroIndex);

    /// A burst at the height of the note's lane.
    void ShowPlayResult(JudgeResult resultCode, int idx) const;
    /// The elfin's revival is at work.
    void ShowRecovery() const;
    /// The combo bonus is at its top.
    void ShowTopComboBonus() const;
    /// A Great was turned into a Perfect.
    void ShowGreatToPerfect(bool isAir) const;
    /// A miss was turned into a Great.
    void ShowMissToGreat(bool isAir) const;
    /// The last chance, over the whole screen and around the runner.
    void ShowLastChanceScreen(bool isShown) const;
    void ShowLastChanceAura(bool isShown) const;

    // Set in the scene.
    Handle<GameObject> zombiaSkill;
    Handle<GameObject> pressEffect;

    Handle<GameObject> elfinRecoveryEffect;
    Handle<GameObject> roleRecoveryEffect;
    Handle<GameObject> jokerSkillEffect;
    Handle<GameObject> jokerEndSkillEffect;
    Handle<GameObject> zombiaSkillEffect;
    Ref<Effect> carrotRobotSkillEffect;
    Ref<Effect> rampageSkillEffect;

protected:
    void OnCreated() override;

private:
    void PrepareElfinEffects();
    void PrepareCharacterEffects();
    void OnComboChanged() const;
    void OnFail() const;

    /// By `JudgeResult`.
    std::array<Ref<Effect>, static_cast<int>(JudgeResult::Fever) + 1> m_Effects;
};

} // namespace GameLogic

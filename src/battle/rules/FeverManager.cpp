/*
 * Runs the fever gauge and the fever state that goes with it. Gains and drains both go through
 * `AddFever`, which starts a fever, ends it or just moves the gauge. Scoring reads the state, and
 * a fever that makes the runner invincible also starts her animation through
 * `BattleRoleAttributeComponent`.
 */
#include "battle/rules/FeverManager.h"

#include "battle/BattleEvents.h"
#include "battle/effects/FeverEffectManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/skills/BattleProperty.h"

namespace GameLogic {

void FeverManager::InitGameKernel() {
    *this = {};
}

void FeverManager::ResetFever() {
    // Lands exactly on 0, which is not below 0, so `EndFever` is not called.
    AddFever(-m_FeverValue);
    InitGameKernel();
}

void FeverManager::AddFever(float value) {
    const float gauge = m_FeverValue + value;
    // A frame of no length drains nothing from a full gauge, and that is no new fever.
    if (value > 0 && gauge >= BattleProperty::instance().maxFever) {
        // The surplus is lost: 115 plus 10 with a limit of 120 leaves 120.
        StartFever();
    } else if (gauge < 0) {
        EndFever();
    } else {
        m_FeverValue = gauge;
        if (value > 0)
            Announce("Battle/OnFeverAdd");
    }
    Announce("Battle/OnFeverRateChanged");
}

void FeverManager::StartFever() {
    ++m_FeverCount;
    m_FeverValue = BattleProperty::instance().maxFever;
    m_IsActivateFever = true;
    if (const auto effect = FeverEffectManager::instance())
        effect->ActivateFever();
    Announce("Battle/OnFever");
    // `IsGod` needs the flag set above.
    if (IsGod())
        BattleRoleAttributeComponent::instance().MissHardEffect(BattleProperty::instance().feverTime);
}

void FeverManager::EndFever() {
    m_IsActivateFever = false;
    m_FeverValue = 0;
    if (const auto effect = FeverEffectManager::instance())
        effect->CancelFeverEffect();
    Announce("Battle/OnFeverEnd");
}

float FeverManager::GetFeverRate() const {
    return m_FeverValue / BattleProperty::instance().maxFever;
}

bool FeverManager::IsGod() const {
    return m_IsActivateFever && BattleProperty::instance().isFeverGod;
}

} // namespace GameLogic

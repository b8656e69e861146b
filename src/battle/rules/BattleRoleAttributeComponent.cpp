// Hit points, death and the last chance.

#include "battle/rules/BattleRoleAttributeComponent.h"

#include <algorithm>

#include "actors/character/GirlManager.h"
#include "battle/BattleEvents.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/judge/GameMissPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "engine/animation/Animator.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

namespace {

/// For its last seconds the last chance shows that it is running out.
constexpr float LAST_CHANCE_WARNING = 3;
/// Its aura lingers this long after it.
constexpr float LAST_CHANCE_AFTERGLOW = 0.5f;

} // namespace

// `maxHp` is read here, so skills that change it must be applied before this runs. With the hit
// points already full, `Revive` passes 0 to `AddHp`: the rate is announced, but no heal is
// recorded.
void BattleRoleAttributeComponent::Init() {
    GirlManager::instance().Reset();
    if (const auto effects = AttackEffectManager::instance())
        effects->Reset();
    m_Hp = GetHpMax();
    m_Hurt = 0;
    Revive();
}

void BattleRoleAttributeComponent::Destroy() {
    // Handles are not removed when their step has run, so the list holds all steps since the last
    // `Destroy`.
    for (const TaskHandle& step : m_PendingSteps)
        step.Stop();
    m_PendingSteps.clear();
}

int BattleRoleAttributeComponent::GetHpMax() const {
    return BattleProperty::instance().maxHp;
}

float BattleRoleAttributeComponent::HpRate() const {
    // Both sides become floats first, as whole-number division would give 0 for anything below
    // full health.
    return static_cast<float>(m_Hp) / static_cast<float>(GetHpMax());
}

bool BattleRoleAttributeComponent::IsDead() const {
    return StageBattleComponent::instance().isDead;
}

void BattleRoleAttributeComponent::AddHp(int value) {
    const BattleProperty& property = BattleProperty::instance();
    // Only healing is capped: 290 of 300 plus 30 gives 300.
    m_Hp = value > 0 ? std::min(m_Hp + value, GetHpMax()) : m_Hp + value;

    float& leastHpRate = StageBattleComponent::instance().leastHpRate;
    leastHpRate = std::min(leastHpRate, HpRate());
    // During the last chance a hit can't take the runner below 1, so the check for death further
    // down is not reached.
    if (m_Hp <= 0)
        m_Hp = property.isInGod ? 1 : 0;

    Announce("Battle/OnHpRateChanged");
    if (value > 0) {
        TaskStageTarget::instance().SetRecover(value);
        Announce("Battle/OnHpAdd", {HpRate()});
    } else if (value < 0) {
        Announce("Battle/OnHpDeduct", {HpRate()});
    }

    // A runner who is already dead stops here, so `Dead` does not run a second time for her.
    if (m_Hp > 0 || IsDead())
        return;
    if (property.godTimeCount > 0)
        UseLastChance();
    else
        Dead();
}

void BattleRoleAttributeComponent::Hurt(int hurtValue, bool isAir) {
    if (IsDead())
        return;
    GameGlobal::gGameMissPlay()->SetMissHardTime(BattleProperty::instance().missHardTime);
    Announce("Battle/OnCharacterHurt");
    TaskStageTarget::instance().AddMiss(1);
    // Stored before `AddHp` raises its events, so that a listener asking for `GetHurtValue` gets
    // this hit.
    m_Hurt = hurtValue;
    AddHp(hurtValue);
    // Read after `AddHp`, which may just have started the last chance; the hit that triggers it
    // therefore raises no miss event either.
    if (!BattleProperty::instance().isInGod)
        Announce(isAir ? "Battle/OnNoteMissAir" : "Battle/OnNoteMiss", {hurtValue});
}

void BattleRoleAttributeComponent::Revive() {
    StageBattleComponent::instance().Resume();
    // Goes through `AddHp` so that the heal is announced and recorded: at 120 of 300 it adds 180.
    AddHp(GetHpMax() - m_Hp);
}

void BattleRoleAttributeComponent::Dead() {
    BattleEnemyManager::instance().StopLongPressEffects();
    StageBattleComponent::instance().Dead();
}

void BattleRoleAttributeComponent::UseLastChance() {
    BattleProperty& property = BattleProperty::instance();
    m_Hp = 1;
    Announce("Battle/OnHpRateChanged");
    property.isInGod = true;
    property.godTimeCount = 0;
    // Must pass exactly `godTime`, by which `MissHardEffect` recognises the last chance.
    MissHardEffect(property.godTime);
    if (const auto effects = AttackEffectManager::instance()) {
        effects->ShowLastChanceScreen(true);
        effects->ShowLastChanceAura(true);
    }
    // With a `godTime` of 15, the warning animation starts after 12 seconds, the invincibility
    // ends after 15 and the aura goes after 15.5.
    After(property.godTime, [] { instance().EndLastChance(); });
}

void BattleRoleAttributeComponent::EndLastChance() {
    const Handle<AttackEffectManager> effects = AttackEffectManager::instance();
    if (effects)
        effects->ShowLastChanceScreen(false);
    BattleProperty::instance().isInGod = false;
    // The step runs later, so it keeps its own handle and tests it again.
    After(LAST_CHANCE_AFTERGLOW, [effects] {
        if (effects)
            effects->ShowLastChanceAura(false);
    });
}

void BattleRoleAttributeComponent::MissHardEffect(float duration) {
    GirlManager& runner = GirlManager::instance();
    runner.hurtCoroutine.Stop();
    // Captures the animator by value, because the delayed steps call this after the method has
    // returned.
    const auto play = [animator = runner.animator()](std::string_view state) {
        if (animator)
            animator->Play(state);
    };

    // The length alone selects the animation. A fever's 5 seconds, for instance, play the ordinary
    // one and then "empty".
    if (duration == BattleProperty::instance().godTime) {
        play("char_zombie_invincible");
        After(duration - LAST_CHANCE_WARNING, [play] { play("char_zombie_invincible_end"); });
    } else {
        play("char_invincible");
        After(duration, [play] { play("empty"); });
    }
}

void BattleRoleAttributeComponent::After(float seconds, std::function<void()> step) {
    // The handle is kept so that `Destroy` can stop the step.
    const TaskHandle pending = CoroutineManager::instance().Delay(std::move(step), seconds);
    m_PendingSteps.push_back(pending);
}

} // namespace GameLogic

#pragma once

#include <functional>
#include <vector>

#include "battle/JudgeResult.h"
#include "engine/core/Service.h"
#include "engine/scene/Task.h"

namespace GameLogic {

struct MusicData;

/// The runner's hit points, and what a hit is worth.
class BattleRoleAttributeComponent {
public:
    static BattleRoleAttributeComponent& instance() { return Service<BattleRoleAttributeComponent>(); }

    /// Once per battle: spawns the runner and her skill effects, at full health.
    void Init();
    /// Stops the pending steps of the last chance and of the invincibility animation.
    void Destroy();

    // Hit points.

    int GetHp() const { return m_Hp; }
    int GetHpMax() const;
    float HpRate() const;
    /// The last damage taken, as a negative number.
    int GetHurtValue() const { return m_Hurt; }
    bool IsDead() const;

    /// Heals or damages. Running out loses the stage, unless a last chance is left.
    void AddHp(int value);
    /// The damage of a missed note, 0 or below. `isAir` is where the runner is.
    void Hurt(int hurtValue, bool isAir);
    /// Resumes the battle at full health. It does not bring a dead runner back.
    void Revive();
    void Dead();
    /// Shows the runner as invincible for that many seconds.
    void MissHardEffect(float duration);

    // Hits.

    /// Adds a hit's fever and score, and raises its event.
    void AttackScore(int idx, JudgeResult result) const;
    /// Adds the fever points of a hit.
    void CalCritical(const MusicData& md, JudgeResult result) const;
    int CalScore(const MusicData& md, JudgeResult result) const;

private:
    void UseLastChance();
    void EndLastChance();
    /// A delayed step that does not outlive the battle.
    void After(float seconds, std::function<void()> step);

    int m_Hp = 0;
    int m_Hurt = 0;
    std::vector<TaskHandle> m_PendingSteps;
};

} // namespace GameLogic

#pragma once

#include "engine/core/Service.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The fever gauge. Hits fill it; once it is full a fever runs until the runner has drained it.
class FeverManager {
public:
    static FeverManager& instance() { return Service<FeverManager>(); }

    /// Empties everything without a word to the HUD.
    void InitGameKernel();
    /// The same, and tells the HUD. A running fever effect is left alone.
    void ResetFever();

    /// A negative value drains the gauge. A fever ends only when that would take it below 0.
    void AddFever(float value);

    float GetWholeFever() const { return m_FeverValue; }
    /// From 0 to 1.
    float GetFeverRate() const;
    bool IsOnFeverState() const { return m_IsActivateFever; }
    /// A fever is running, and it makes the runner invincible.
    bool IsGod() const;

    /// Fevers started in this battle.
    int feverCount() const { return m_FeverCount; }
    void setFeverCount(int count) { m_FeverCount = count; }

private:
    void StartFever();
    void EndFever();

    int m_FeverCount = 0;
    float m_FeverValue = 0;
    bool m_IsActivateFever = false;
};

} // namespace GameLogic

#pragma once

#include <functional>

#include "engine/scene/Transform.h"
#include "foundation/data/IData.h"

namespace Engine {
class ParticleSystem;
}

namespace GameLogic {

/// Pays out the oldest piece of experience as one burst of the particle system beside it: each particle that dies has
/// reached the bar. It takes one piece each time it is enabled, and keeps touch locked until that is paid.
///
/// It hides its object a moment after the piece, unless that ended in a level-up; and at once if there is none, or if
/// paying the piece fails.
/// Raises "UI/OnExpAdded" at every payment, and "UI/OnLevelUp" once a new level's rewards have been granted.
class ExpParticles : public Component {
public:
    static void Describe(TypeBuilder<ExpParticles>& type);

    /// The experience that one particle carries, unless the piece needs more particles than the system has room for:
    /// then each carries an equal share of it.
    float expRate = 1;
    /// The bar's fill, which slides right by its own width over one level. The scene places it at no progress.
    Handle<RectTransform> target;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void LateUpdate() override;
    void OnDisabled() override;

private:
    /// Runs a step of paying `piece`. A failure drops the piece and hides the shower, which gives touch back.
    void Guard(Ref<IData> piece, const std::function<void()>& step);
    void Begin();
    void CountUp();
    void InitializeIfNeeded();
    void Pay(int amount);
    void ScheduleHiding();
    void PlaceBar() const;

    Handle<ParticleSystem> m_System;
    /// The piece that is being paid; while there is one, touch is locked.
    Ref<IData> m_Message;
    /// The experience that each particle of this piece carries.
    float m_Carry = 1;
    /// The particles that were alive a frame ago.
    int m_Num = 0;
    /// Experience that has arrived and is not paid yet. A surplus counts towards the next piece.
    float m_Sum = 0;
    /// The fill's anchored x at no progress.
    float m_X = 0;
    TaskHandle m_Hiding;
};

} // namespace GameLogic

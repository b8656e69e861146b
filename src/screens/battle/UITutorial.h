#pragma once

#include "engine/animation/Tween.h"
#include "foundation/SingletonMonoBehaviour.h"

namespace Engine {
class Animator;
}

namespace GameLogic {

/// The instructions over the tutorial: one long animation, beside this component, that keeps to the song's time.
/// It also refills the runner's hit points shortly after she was last hurt.
class UITutorial : public SingletonMonoBehaviour<UITutorial> {
public:
    /// None when its object has no animator.
    Handle<Animator> animator() const;

protected:
    void Init() override;
    void Update() override;

private:
    void SetAnimating(bool isAnimating) const;
    void ScheduleRefill();

    Tween m_AddLifeSeq;
};

} // namespace GameLogic

#pragma once

#include <functional>
#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"
#include "engine/scene/Task.h"

namespace Engine {
class Animator;
class SkeletonPlayer;
class TweenAnimation;
} // namespace Engine

namespace QuilloTools::Actions {

/// The way that a tween runs when it starts after the current one. `PingPong` starts nothing.
enum class AnimationType { Forward, Reverse, PingPong };

/// Whether the current animation plays to its end first.
enum class ActionType { KeepCurrent, Reset };

/// Plays an animation, picked at random from its names, on a skeleton, an animator or a tween component.
/// A scene object stands for the first of those that it has.
class PlayAnimation : public Action {
public:
    static void Describe(TypeBuilder<PlayAnimation>& type);

    /// False only while a start waits for the current animation. One that loops is not waited for.
    bool isComplete() const;

    /// The length of what it started last.
    float duration() const override { return m_Duration; }
    void Execute() override;

private:
    void PlaySkeleton(SkeletonPlayer& player, const std::string& name);
    void PlayAnimator(const Handle<Animator>& animator, const std::string& name);
    void PlayTween(const TweenAnimation& animation);
    void AfterCurrent(std::function<void()> start);

    Handle<Object> m_AnimObject;
    /// What a waiting start watches, if that is not the object played.
    Target m_Object;
    std::vector<Ref<IVariable>> m_AnimNames;
    Ref<IVariable> m_Loop;
    Ref<IVariable> m_Speed;
    int m_Layer = 0;
    AnimationType m_AnimationType = AnimationType::Forward;
    ActionType m_ActionType = ActionType::Reset;

    float m_Duration = 0;
    bool m_IsPlaying = false;
    TaskHandle m_WaitingStart;
};

} // namespace QuilloTools::Actions

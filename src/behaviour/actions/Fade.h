#pragma once

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"
#include "engine/animation/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace QuilloTools::Actions {

/// Tweens the alpha of an object's canvas group, which is added when there is none. Exiting does not stop it.
class Fade : public Action {
public:
    float duration() const override { return FloatOf(m_Duration); }
    void Pause() override { m_Tweener.Pause(); }
    void Resume() override { m_Tweener.Play(); }

protected:
    template <class T>
    static void DescribeFade(TypeBuilder<T>& type);

    /// Sets `m_CanvasGroup`, and removes the group of an earlier run from another object. False without a target.
    bool FindGroup();

    Target m_GameObejct;
    Ref<IVariable> m_Duration;
    Ease m_Ease = Ease::Linear;

    Tween m_Tweener;
    Handle<CanvasGroup> m_CanvasGroup;
};

/// From a given alpha to the one that the group has now.
class FadeIn : public Fade {
public:
    static void Describe(TypeBuilder<FadeIn>& type);

    void Execute() override;

private:
    Ref<IVariable> m_From;
};

/// From the alpha that the group has now to a given one.
class FadeOut : public Fade {
public:
    static void Describe(TypeBuilder<FadeOut>& type);

    void Execute() override;

private:
    Ref<IVariable> m_To;
};

} // namespace QuilloTools::Actions

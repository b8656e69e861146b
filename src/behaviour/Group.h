#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "engine/animation/Tween.h"

namespace QuilloTools {
class IVariable;
}

namespace QuilloTools::Actions {

/// An action made of others, written as its "do" list. It runs them together, spaced only by its `Wait` children.
/// Their exceptions are logged and never leave it.
///
/// A new run replaces what is left of the last. A schedule keeps its actions alive, so it ends even without the
/// trigger.
class Group : public Action {
public:
    using Playables = std::vector<Ref<IPlayable>>;

    static void Describe(TypeBuilder<Group>& type);

    /// The list itself, in which an entry may be replaced at any time. Entries may be empty.
    Playables& playables() { return m_Playables; }

    /// The direct children of one kind.
    template <class T>
    std::vector<Ref<T>> GetPlayables() const {
        std::vector<Ref<T>> found;
        for (const Ref<IPlayable>& playable : m_Playables) {
            if (Ref<T> match = playable.As<T>())
                found.push_back(std::move(match));
        }
        return found;
    }

    /// The sum of its `Wait` children.
    float duration() const override;
    void Enter() override;
    /// With nothing to wait for, the children run before this returns, and the first that fails ends the run.
    /// Otherwise they run from the next tween update on, whether or not one fails.
    void Execute() override;
    void Exit() override;
    void Pause() override;
    void Resume() override;

protected:
    /// Logs the child's failure as a warning.
    static void ExecuteTolerantly(const Ref<IPlayable>& child);

    Playables m_Playables;
    Tween m_Sequence;

private:
    template <class Visit>
    void ForEachChild(Visit visit);
    void Schedule();
};

/// The root of every trigger's tree.
class MeanWhile : public Group {
public:
    /// Reads a bare list of actions.
    static Ref<Object> ReadShorthand(const Reader& reader);
};

/// Runs its children only when its condition holds; otherwise an earlier run goes on.
class If : public Group {
public:
    static void Describe(TypeBuilder<If>& type);

    void Execute() override;

private:
    Ref<IVariable> m_IsExecute;
};

/// Runs one child, picked at random.
class Random : public Group {
public:
    /// That of the last pick, if it was a `Wait`.
    float duration() const override;
    void Execute() override;

private:
    Ref<IPlayable> m_Playable;
};

/// Does nothing, for a time.
class Wait : public Action {
public:
    static void Describe(TypeBuilder<Wait>& type);

    float duration() const override;

private:
    Ref<IVariable> m_Duration;
};

} // namespace QuilloTools::Actions

#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "behaviour/actions/Target.h"

namespace Engine {
class Animator;
}

namespace QuilloTools::Actions {

/// An animator with the names of its three states.
struct StateAnim {
    static void Describe(TypeBuilder<StateAnim>& type);

    Handle<Animator> animator;
    std::string inName;
    std::string standbyName;
    std::string outName;
};

/// How a counter looks within one range of values: the number's text, and a companion beside it.
struct State {
    static void Describe(TypeBuilder<State>& type);

    Handle<Object> txtObj;
    /// Both bounds are included.
    Vec2 range{0};
    StateAnim txtAnim;
    StateAnim otherAnim;
};

/// Shows a number, such as the combo, that enters when it reaches a range and leaves when it drops below.
class Counter : public Action {
public:
    static void Describe(TypeBuilder<Counter>& type);

    /// Hides every state.
    void Enter() override;
    /// Throws unless it was entered.
    void Execute() override;
    void Pause() override { EnableAnimators(false); }
    void Resume() override { EnableAnimators(true); }

private:
    /// What one state is doing.
    struct Showing {
        bool isInRange = false;
        bool isTextActive = false;
        bool isOtherActive = false;
    };

    void Show(int value);
    void ShowState(const State& state, Showing& showing, int value) const;
    void EnableAnimators(bool enabled) const;

    Ref<IVariable> m_Value;
    std::vector<State> m_States;

    std::vector<Showing> m_Showings; ///< One for each state, once entered.
    int m_PreCount = 0;              ///< The last value that was not 0.
    int m_PreLostCount = 0;          ///< What it was when it last dropped to 0.
};

} // namespace QuilloTools::Actions

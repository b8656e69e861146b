#pragma once

#include <vector>

#include "foundation/IPlayable.h"
#include "foundation/SingletonMonoBehaviour.h"

namespace QuilloTools {

/// The triggers of every scene, as one playable. It is kept across scenes.
class Nice : public SingletonMonoBehaviour<Nice>, public IPlayable {
public:
    /// The sum over all triggers.
    float duration() const override;
    void Enter() override;
    void Execute() override {}
    void Exit() override {}
    void Pause() override;
    void Resume() override;
    void OnGUISelected() {}

    /// A trigger adds itself when it is first entered, and removes itself when it is destroyed.
    std::vector<Handle<IPlayable>> events;

private:
    void Init() override;
    void ForEachEvent(void (IPlayable::*operation)());
};

} // namespace QuilloTools

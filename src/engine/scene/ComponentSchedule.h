#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The enabled components of active objects, in the order of enabling. It may change while it is being run.
class ComponentSchedule {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Starts the components that have been enabled for the first time, including those that these starts enable.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunAnimation(AnimationPass pass);
    void RunLateUpdates();

private:
    template <class Callback>
    void ForEachStarted(Callback callback);
    void CloseGaps();

    /// A removed component leaves a null gap until the next pass begins.
    std::vector<Component*> m_Running;
    bool m_HasGaps = false;
    std::vector<Handle<Component>> m_Unstarted;
};

} // namespace Engine

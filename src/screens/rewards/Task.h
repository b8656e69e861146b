#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Text;
}

// A namespace of its own, as the engine's coroutine has the same name.
namespace GameLogic::TaskList {

/// A row of the task list. When shown, it describes the held task that has its place among its siblings, with the plays
/// made so far if it takes several. A row past the held tasks is blank.
class Task : public Component {
public:
    static void Describe(TypeBuilder<Task>& type);

    Handle<Text> text;

protected:
    void OnEnabled() override;
};

} // namespace GameLogic::TaskList

#pragma once

#include "engine/core/Decimal.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace GameLogic {

class SpineActionController;

/// The spawn gate of a note: keeps it hidden and still until its time, so that it never flashes in its set-up pose.
class NodeInitController : public Component {
public:
    /// Binds it to a chart index. Only the first binding counts.
    void InitWithoutRun(int index);
    void SetVisible(bool isVisible) const;
    /// Starts the note, and shows it once its skeleton has something to play.
    void Run();
    void AddCoundDown(Decimal value) { m_Countdown += value; }

private:
    int m_Idx = -1;
    Decimal m_Countdown = -1;
    Handle<SpineActionController> m_Sac;
    Handle<Renderer> m_MeshRenderer;
    Handle<Animator> m_Animator;
};

} // namespace GameLogic

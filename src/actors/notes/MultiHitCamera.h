#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Ease.h"
#include "foundation/Framework.h"

namespace Engine {
class Camera;
}

namespace GameLogic {

/// Moves the main camera during a multi-hit. A new move replaces the one under way. Use `Service<MultiHitCamera>()`.
class MultiHitCamera {
public:
    /// Takes the scene's camera and its size at rest, unless it has them.
    void Bind();

    void CloseIn();
    /// A jolt towards the note and back.
    void Punch();
    void PullBack();

private:
    struct Framing {
        float size; ///< As a share of the size at rest.
        float x;
    };

    static constexpr Framing REST{1, 0};
    static constexpr Framing CLOSE{0.84f, -1.08f};
    static constexpr Framing JOLTED{0.813f, -1.25f};

    void Move(Framing from, Framing to, float seconds, Ease ease);
    void Show(Framing framing) const;

    Handle<Camera> m_Camera;
    float m_OriginSize = 0;
    Tween m_Move;
};

} // namespace GameLogic

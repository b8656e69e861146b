#pragma once

#include <algorithm>

#include "engine/core/Maths.h"

namespace Engine {

/// The surface that the game is shown on and touched on, in pixels. Use `Service<Screen>()`.
/// A window can be resized, so the size may differ from one frame to the next.
class Screen {
public:
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    Vec2 size() const { return {static_cast<float>(m_Width), static_cast<float>(m_Height)}; }

    /// For the host.
    void Resize(int width, int height) {
        m_Width = std::max(width, 1);
        m_Height = std::max(height, 1);
    }

private:
    int m_Width = 1280;
    int m_Height = 720;
};

} // namespace Engine

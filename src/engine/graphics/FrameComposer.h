#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

class Camera;
class Drawable;
class GameObject;
class Shader;

/// Turns the world into a draw list: the main camera's view with its effects, then the UI layer, which they leave
/// alone, and then the overlays.
/// Reach it through `Service<FrameComposer>()`.
class FrameComposer {
public:
    void Compose(DrawList& list, Vec2 outputSize);

    /// Below 1, frames are drawn that much smaller and then stretched over the screen.
    float renderScale() const { return m_RenderScale; }
    void setRenderScale(float scale) { m_RenderScale = scale; }

    void WarmUp(Ref<Shader> shader) { m_ShadersToWarmUp.push_back(std::move(shader)); }
    std::vector<Ref<Shader>> TakeShadersToWarmUp() { return std::exchange(m_ShadersToWarmUp, {}); }

private:
    enum class Stage { Scenery, Interface, Overlay };

    void Collect(const GameObject& object);
    void DrawView(DrawList& list, Camera& camera, const Affine& screenToFrame);
    void DrawAll(DrawList& list, Stage stage);
    static Stage StageOf(const Drawable& drawable);

    float m_RenderScale = 1;
    std::vector<Ref<Shader>> m_ShadersToWarmUp;
    /// Only meaningful inside `Compose`; a member so that its memory is reused.
    std::vector<Drawable*> m_Drawables;
};

} // namespace Engine

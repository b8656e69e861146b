/*
 * Builds a frame in a fixed order from one sorted list of drawables, which is walked again for
 * each stage and filtered by StageOf. With a main camera, scenery goes to the camera's target
 * between its two render events, and the interface follows on the screen. Overlays come last and
 * need no camera.
 */
#include "engine/graphics/FrameComposer.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace Engine {

void FrameComposer::Compose(DrawList& list, Vec2 outputSize) {
    m_Drawables.clear();
    for (const Ref<GameObject>& root : World::roots())
        Collect(*root);
    // Collect leaves parents before their children, and a stable sort keeps that order where layer
    // and order are equal.
    std::ranges::stable_sort(m_Drawables, {}, [](const Drawable* drawable) {
        return std::pair(drawable->sortingLayer(), drawable->sortingOrder());
    });

    // A width of 1001 at scale 0.75 becomes 751, and a tiny scale still leaves one pixel.
    list.Reset(glm::max(glm::round(outputSize * m_RenderScale), 1.0f));
    const Affine screenToFrame = Affine::From({0, 0}, 0, list.size() / Service<Screen>().size());
    const Handle<Camera> camera = Camera::main();
    if (camera)
        DrawView(list, *camera, screenToFrame);
    // With a camera the screen already holds its view, which a clear would wipe.
    list.BeginView(screenToFrame, RenderTarget::Screen, camera ? std::nullopt : std::optional(Color::Black()));
    DrawAll(list, Stage::Overlay);
}

void FrameComposer::Collect(const GameObject& object) {
    // Returning before the children hides the whole subtree.
    if (!object.activeSelf())
        return;
    for (const Ref<Component>& component : object.components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->enabled())
            m_Drawables.push_back(drawable);
    }
    for (const Ref<GameObject>& child : object.children())
        Collect(*child);
}

void FrameComposer::DrawView(DrawList& list, Camera& camera, const Affine& screenToFrame) {
    const Affine view = screenToFrame * camera.worldToScreen();
    // Raised before the target is read, so a handler can still change it for this frame.
    camera.onPreRender.RaiseGuarded("Before drawing", list);
    list.BeginView(view, camera.target(), camera.backgroundColor());
    DrawAll(list, Stage::Scenery);
    camera.onPostRender.RaiseGuarded("After drawing", list);
    list.BeginView(view, RenderTarget::Screen, std::nullopt);
    DrawAll(list, Stage::Interface);
}

FrameComposer::Stage FrameComposer::StageOf(const Drawable& drawable) {
    // Tested before the layer, so an overlay on the UI layer is not drawn with the interface too.
    if (drawable.isOverlay())
        return Stage::Overlay;
    return drawable.sortingLayer() == SortingLayer::UI ? Stage::Interface : Stage::Scenery;
}

void FrameComposer::DrawAll(DrawList& list, Stage stage) {
    for (Drawable* drawable : m_Drawables) {
        if (StageOf(*drawable) == stage)
            Guarded(drawable->name(), [&] { drawable->Draw(list); });
    }
}

} // namespace Engine

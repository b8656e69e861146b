/*
 * Draws a canvas's objects into a draw list, each parent before its children. The drawing state is
 * passed by value, so what an element changes reaches its descendants but not its siblings.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit visit) {
    for (const Ref<Component>& component : object.components()) {
        if (T* match = dynamic_cast<T*>(component.get()); match && match->enabled())
            visit(*match);
    }
}

void DrawTree(DrawList& list, const GameObject& object, CanvasState state) {
    state.toWorld = state.toWorld * object.transform().localToParent();
    ForEachEnabled<UiElement>(object, [&](const UiElement& element) { element.AffectDrawing(state); });
    // Skips only this object's graphics; the children are still visited.
    if (state.tint.a > 0) {
        ForEachEnabled<Graphic>(
            object, [&](Graphic& graphic) { graphic.Draw(list, state.toWorld, graphic.color() * state.tint); });
    }
    if (object.children().empty())
        return;

    // The mask clips the children, not the graphics of its own object, which are drawn by now.
    const RectMask* mask = RectMask::On(object);
    if (mask)
        list.PushClip(state.toWorld, mask->rectTransform().rect());
    for (const Ref<GameObject>& child : object.children()) {
        // A nested canvas is left out here because it has its own `Draw`.
        if (child->activeSelf() && !child->GetComponent<Canvas>())
            DrawTree(list, *child, state);
    }
    if (mask)
        list.PopClip();
}

} // namespace

Canvas::Canvas() {
    setSortingLayer(SortingLayer::UI);
}

void Canvas::Draw(DrawList& list) {
    CanvasState state;
    // Starts from the transform and group alpha above, which a nested canvas does not get from
    // `DrawTree`.
    if (const GameObject* parent = gameObject().parent()) {
        state.toWorld = parent->transform().localToWorld();
        state.tint.a = CanvasGroup::EffectOn(*parent).alpha;
    }
    DrawTree(list, gameObject(), state);
}

} // namespace Engine

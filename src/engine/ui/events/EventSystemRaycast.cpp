/*
 * Finds which objects catch a pointer at a point on the screen. Canvases are sorted from back to
 * front and each tree is walked in drawing order, parents before children. Reversing the collected
 * hits puts the nearest first, and FindCover uses that to tell what would take a tap from an
 * object.
 */
#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {

bool CatchesPointer(const GameObject& object) {
    return std::ranges::any_of(object.components(), [](const Ref<Component>& component) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        return element && element->enabled() && element->catchesPointer();
    });
}

/// Appends the hits of one canvas in the order of drawing.
void CollectHits(GameObject& object, Vec2 screenPoint, std::vector<Handle<GameObject>>& hits) {
    const auto isUnderPointer = [&] { return ScreenSpace::Contains(*object.rectTransform(), screenPoint); };
    if (CatchesPointer(object) && isUnderPointer() && CanvasGroup::EffectOn(object).blocksRaycasts)
        hits.push_back(&object);
    // Only a mask cuts off the children. Without one they are tested even when the point is
    // outside their parent, since they may reach beyond it.
    if (RectMask::On(object) && !isUnderPointer())
        return;
    for (const Ref<GameObject>& child : object.children()) {
        // A nested canvas is left to RaycastAll, which visits it by its own layer and order;
        // descending here would report its objects twice.
        if (child->activeSelf() && !child->GetComponent<Canvas>())
            CollectHits(*child, screenPoint, hits);
    }
}

} // namespace

std::vector<Handle<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<Handle<Canvas>> canvases = World::FindComponents<Canvas>();
    // The layer decides first, then the order within it. Being stable, the sort leaves canvases
    // with equal keys in the order they were found.
    std::ranges::stable_sort(canvases, {}, [](const Handle<Canvas>& canvas) {
        return std::pair(canvas->sortingLayer(), canvas->sortingOrder());
    });

    std::vector<Handle<GameObject>> hits;
    for (const Handle<Canvas>& canvas : canvases) {
        if (canvas->enabled())
            CollectHits(canvas->gameObject(), screenPoint, hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

Handle<GameObject> EventSystem::FindCover(const GameObject& object) {
    const std::vector<Handle<GameObject>> hits = RaycastAll(ScreenSpace::BoxOf(object).center());
    // No hit at all counts as uncovered.
    if (hits.empty() || hits.front()->IsInside(object))
        return nullptr;
    // A label is reached through the button around it, but a parent never stands in for a child that catches.
    if (object.IsInside(*hits.front()) && !CatchesPointer(object))
        return nullptr;
    return hits.front();
}

} // namespace Engine

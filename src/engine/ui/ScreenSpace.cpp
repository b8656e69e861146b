/*
 * Converts between screen and object space and decides whether an object can be seen. Conversions
 * start from WorldToScreen: points go back through the inverse, and rectangles go forward to an
 * upright box. IsShown compares that box with the screen and with the masks above the object.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/core/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace Engine::ScreenSpace {
namespace {

/// Edges count, so that a point can overlap.
bool Overlap(const Rect& a, const Rect& b) {
    // The boxes meet when the greater of the lower corners does not pass the lesser of the upper
    // ones: 0 to 10 and 10 to 20 share the point 10.
    return glm::all(glm::lessThanEqual(glm::max(a.min(), b.min()), glm::min(a.max(), b.max())));
}

bool IsInsideItsMasks(const GameObject& object, const Rect& box) {
    for (const GameObject* level = &object; level->parent(); level = level->parent()) {
        // Tested before the parent's mask, so that a nested canvas escapes the masks above it. An
        // object's own mask is not looked at, since it limits only the children.
        if (level->GetComponent<Canvas>())
            break;
        if (RectMask::On(*level->parent()) && !Overlap(box, BoxOf(*level->parent())))
            return false;
    }
    return true;
}

} // namespace

Affine WorldToScreen() {
    const Handle<Camera> camera = Camera::main();
    return camera ? camera->worldToScreen() : Affine{};
}

Vec2 ToLocal(const Transform& transform, Vec2 screenPoint) {
    return (WorldToScreen() * transform.localToWorld()).Inverse().Point(screenPoint);
}

bool Contains(const RectTransform& rectangle, Vec2 screenPoint) {
    const Vec3 scale = rectangle.lossyScale();
    // A zero scale has no inverse, so it must be ruled out before ToLocal runs.
    return scale.x != 0 && scale.y != 0 && rectangle.rect().Contains(ToLocal(rectangle, screenPoint));
}

Rect BoxOf(const GameObject& object) {
    const Handle<RectTransform> rectangle = object.rectTransform();
    return BoxAround(WorldToScreen() * object.transform().localToWorld(), rectangle ? rectangle->rect() : Rect{});
}

bool IsShown(const GameObject& object) {
    const Vec3 scale = object.transform().lossyScale();
    if (!object.activeInHierarchy() || scale.x == 0 || scale.y == 0 || CanvasGroup::EffectOn(object).alpha <= 0)
        return false;
    const Rect box = BoxOf(object);
    return Overlap(box, Rect::Between({0, 0}, Service<Screen>().size())) && IsInsideItsMasks(object, box);
}

} // namespace Engine::ScreenSpace

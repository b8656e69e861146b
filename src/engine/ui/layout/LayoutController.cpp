/*
 * Keeps the list of enabled controllers and runs them in the frame's Layout phase, or whenever
 * ApplyAll is called. Controllers enter and leave the list as they are enabled and disabled, and
 * TurnOf gives their order. The free functions below answer what size a rectangle wants and set it
 * along one axis.
 */
#include "engine/ui/layout/LayoutController.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct EnabledControllers {
    EnabledControllers() { FrameLoop::On(FramePhase::Layout).Add(&LayoutController::ApplyAll); }

    std::vector<LayoutController*> all;
};

// Pairs compare by stage first, then by depth. Fitters negate the depth, so one at depth 3 (-3)
// runs before its ancestor at depth 1 (-1) and the outer one measures settled contents.
std::pair<LayoutController::Stage, int> TurnOf(const LayoutController* controller) {
    int depth = 0;
    for (const GameObject* level = controller->gameObject().parent(); level; level = level->parent())
        ++depth;
    return {controller->stage(), controller->stage() == LayoutController::Stage::Fit ? -depth : depth};
}

template <class T>
std::optional<float> LargestWish(const GameObject& object, Axis axis) {
    std::optional<float> largest;
    for (const Ref<Component>& component : object.components()) {
        // An empty optional compares less than any number, so an element without a wish never
        // displaces one that has it.
        if (T* element = dynamic_cast<T*>(component.get()); element && element->enabled())
            largest = std::max(largest, element->PreferredSize(axis));
    }
    return largest;
}

} // namespace

void LayoutController::ApplyAll() {
    std::vector<LayoutController*>& controllers = Service<EnabledControllers>().all;
    // Checked every time because a change of parent alters the depth without touching this list.
    // The stable sort leaves equals in the order they were in.
    if (!std::ranges::is_sorted(controllers, {}, TurnOf))
        std::ranges::stable_sort(controllers, {}, TurnOf);
    for (const Axis axis : {AXIS_X, AXIS_Y}) {
        // Walks the shared list itself, so an ApplyLayout must not enable or disable a controller.
        for (LayoutController* controller : controllers)
            Guarded(controller->name(), [&] { controller->ApplyLayout(axis); });
    }
}

void LayoutController::OnEnabled() {
    Service<EnabledControllers>().all.push_back(this);
}

void LayoutController::OnDisabled() {
    std::erase(Service<EnabledControllers>().all, this);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("width", &LayoutElement::m_Width);
    type.Field("height", &LayoutElement::m_Height);
    type.Field("ignoreLayout", &LayoutElement::m_IgnoreLayout);
}

float PreferredSizeOf(const RectTransform& rectangle, Axis axis) {
    // The first kind with a wish wins, even if a later kind wants more. Each axis is asked
    // separately: an element with just a height leaves the width to the next kind.
    for (const auto wish : {LargestWish<LayoutElement>, LargestWish<LayoutController>, LargestWish<UiElement>}) {
        if (const std::optional<float> size = wish(rectangle.gameObject(), axis))
            return *size;
    }
    return rectangle.size()[axis];
}

void SetLength(RectTransform& rectangle, Axis axis, float length) {
    Vec2 size = rectangle.size();
    if (std::exchange(size[axis], length) != length)
        rectangle.setSize(size);
}

} // namespace Engine

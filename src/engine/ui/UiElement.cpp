/*
 * Finds a component's rectangle by casting its object's transform.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/Errors.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"

namespace Engine {

RectTransform& UiElement::rectTransform() const {
    auto* rectangle = dynamic_cast<RectTransform*>(&transform());
    if (!rectangle)
        throw InvalidCastError(type().name() + " needs an object with a \"rect\"");
    return *rectangle;
}

void UiElement::OnLoaded() {
    // Called only for its exception, so that a missing rectangle shows at loading and not at first
    // use.
    rectTransform();
}

} // namespace Engine

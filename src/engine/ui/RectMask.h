#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/UiElement.h"

namespace Engine {

/// Its object's children are seen, and catch the pointer, only inside its rectangle.
class RectMask : public UiElement {
public:
    /// The object's mask if it has one that is enabled, or null.
    static const RectMask* On(const GameObject& object) {
        const RectMask* mask = object.GetComponent<RectMask>().get();
        return mask && mask->enabled() ? mask : nullptr;
    }
};

} // namespace Engine

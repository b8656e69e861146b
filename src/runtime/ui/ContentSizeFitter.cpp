#include "runtime/ui/ContentSizeFitter.h"

#include "behaviour/triggers/LifecycleTriggers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/layout/SizeFitter.h"

namespace QuilloTools {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("minSize", &ContentSizeFitter::minSize);
    type.Field("childSize", &ContentSizeFitter::childSize);
    type.Field("gap", &ContentSizeFitter::gap);
}

void ContentSizeFitter::OnCreated() {
    Events::Event::OnEvent<Events::OnActivate>(&gameObject())->Add(this, [this](auto&&) { Fit(); });
    // A trigger added just now has fired already, before it had this listener.
    Fit();
}

void ContentSizeFitter::Fit() {
    const auto rows = static_cast<int>(std::ranges::count_if(gameObject().children(), &GameObject::activeSelf));
    const int size = (childSize + gap) * rows - gap;
    const bool isLong = minSize < size;
    gameObject().GetComponent<SizeFitter>()->setEnabled(isLong);

    const Handle<RectTransform> rectangle = gameObject().rectTransform();
    if (isLong) {
        // In the parent, not in the world: the top row stays at the top of the `minSize` place wherever that is.
        const Vec3 position = rectangle->localPosition();
        rectangle->setLocalPosition({position.x, static_cast<float>(minSize - size) * 0.5f, position.z});
    } else {
        rectangle->setSize({rectangle->size().x, static_cast<float>(minSize)});
    }
}

} // namespace QuilloTools

#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// Hands the drags on its object to another, so that a control lying over a list does not stop it from scrolling.
class PassthoughDragEvent : public Component, public IDragHandler {
public:
    static void Describe(TypeBuilder<PassthoughDragEvent>& type);

    void OnBeginDrag(const PointerEvent& event) override { Pass(&IDragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Pass(&IDragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Pass(&IDragHandler::OnEndDrag, event); }

    Handle<GameObject> passTarget;
    /// Whether the target's active descendants get them too.
    bool includeChildrens = false;

private:
    void Pass(void (IDragHandler::*handle)(const PointerEvent&), const PointerEvent& event);
};

} // namespace QuilloTools

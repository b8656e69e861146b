/*
 * Raises a signal without arguments for each pointer click that Accepts lets through.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override {
        if (Accepts(event))
            onClick.Raise();
    }
};

} // namespace Engine

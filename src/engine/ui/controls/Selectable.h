#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// The base of the controls. It catches the pointer over its whole rectangle, with or without a graphic.
///
/// Its object swells under the mouse, sinks when pressed and greys when it is not interactable. That is only drawn:
/// the transform and the colours stay as they are, free for animation.
class Selectable : public UiElement, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
public:
    enum class Transition { None, Tint, TintAndScale };

    static void Describe(TypeBuilder<Selectable>& type);

    bool interactable() const { return m_Interactable; }
    void setInteractable(bool interactable) { m_Interactable = interactable; }
    void setTransition(Transition transition) { m_Transition = transition; }

    bool IsActive() const { return isActiveAndEnabled(); }
    /// Its own flag, and every canvas group above it.
    bool IsInteractable() const;

    bool catchesPointer() const override { return true; }
    void AffectDrawing(CanvasState& state) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    bool Accepts(const PointerEvent& event) const;

    void Update() override;
    void OnDisabled() override;

private:
    bool m_Interactable = true;
    Transition m_Transition = Transition::TintAndScale;

    bool m_IsPressed = false;
    bool m_IsHovered = false;
    /// These follow the two flags smoothly, from 0 to 1.
    float m_Press = 0;
    float m_Hover = 0;
};

} // namespace Engine

#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/events/PointerEvent.h"
#include "foundation/Framework.h"

namespace Engine {
class Button;
}

namespace QuilloTools {

/// Reports how the `Button` beside it is held.
class LongPressButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<LongPressButton>& type);

    bool IsActive() const;
    bool IsInteractable() const;
    /// A press is under way, and its release would be reported.
    bool isHeld() const { return m_Flag && IsActive() && IsInteractable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Whether the press itself is reported as a long one.
    bool longPressIncludePointerDown = true;
    /// Seconds after which a press is long.
    float delta = 0.75f;

    Signal<> onPressDown;
    /// Raised in every frame of a press, with whether it is long yet.
    Signal<bool> onPress;
    Signal<> onPressUp;

protected:
    void OnCreated() override;
    void OnEnabled() override { m_Flag = false; }
    void Update() override;

private:
    Handle<Button> m_Button;
    bool m_Flag = false; ///< A press is in progress.
    double m_PressStartTime = 0;
};

} // namespace QuilloTools

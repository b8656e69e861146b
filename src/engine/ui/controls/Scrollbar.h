#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/controls/Track.h"

namespace Engine {

/// Shows which part of something long is in view, and moves it.
class Scrollbar : public Track {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    /// Raised for changes made by code too.
    Signal<float> onValueChanged;

    /// From 0 to 1.
    float value() const { return m_Value; }
    void setValue(float value);
    void SetValueWithoutNotify(float value);

    /// The handle's share of the track.
    float size() const { return m_Size; }
    void setSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override { ShowValue(); }

private:
    float HandleStart() const { return m_Value * (1 - m_Size); }
    void ShowValue() const;

    float m_Value = 0;
    float m_Size = 0.2f;
    /// From the handle's start to where it is held, as a fraction of the track.
    float m_Grip = 0;
};

} // namespace Engine

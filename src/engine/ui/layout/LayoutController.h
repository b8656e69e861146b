#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Something that places or sizes rectangles. Every enabled one does so in every frame, after the late updates, so
/// nothing needs to be told of a change. All widths are settled before any height, since a text's height follows
/// from its width.
class LayoutController : public UiElement {
public:
    /// In the order of running. Fitters run from the leaves up, the others from the root down.
    enum class Stage { Screen, Fit, Arrange };

    /// Lays everything out now, for code that needs the result before the frame ends.
    static void ApplyAll();

    virtual Stage stage() const = 0;
    virtual void ApplyLayout(Axis axis) = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Tells the layout around its object what size to assume, or to leave the object alone.
class LayoutElement : public UiElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool ignoreLayout() const { return m_IgnoreLayout; }
    std::optional<float> PreferredSize(Axis axis) override { return axis == AXIS_X ? m_Width : m_Height; }

private:
    std::optional<float> m_Width;
    std::optional<float> m_Height;
    bool m_IgnoreLayout = false;
};

/// What the object's `LayoutElement` says; or else its layout group; or else the most that a graphic wants; or else
/// the size that it has.
float PreferredSizeOf(const RectTransform& rectangle, Axis axis);

/// Resizes a rectangle one way only.
void SetLength(RectTransform& rectangle, Axis axis, float length);

} // namespace Engine

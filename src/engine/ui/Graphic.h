#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class DrawList;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public UiElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color color() const { return m_Color; }
    void setColor(Color color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void setAlpha(float alpha) { m_Color.a = alpha; }

    /// Whether it catches the pointer, however transparent it is.
    bool raycastTarget() const { return m_RaycastTarget; }
    void setRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }
    bool catchesPointer() const override { return m_RaycastTarget; }

    /// `toWorld` leads from the object's own space; `color` is the graphic's, faded and tinted by what is above it.
    virtual void Draw(DrawList& list, const Affine& toWorld, Color color) = 0;

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace Engine

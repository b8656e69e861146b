#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace Engine {

/// The index of a direction in a `Vec2`.
enum Axis { AXIS_X, AXIS_Y };

/// What an object hands down to its children while a canvas is drawn.
struct CanvasState {
    Affine toWorld;
    /// Multiplies the colour of every graphic.
    Color tint = Color::White();
};

/// A component of an object under a canvas. It takes part in drawing, pointing and layout while it is enabled.
class UiElement : public Component {
public:
    /// Throws InvalidCastError when the object has no rectangle.
    RectTransform& rectTransform() const;

    /// Whether a pointer inside the object's rectangle lands on this object.
    virtual bool catchesPointer() const { return false; }

    /// Changes how the object and its children are drawn; nothing else can notice.
    virtual void AffectDrawing(CanvasState&) const {}

    /// The length that its content wants, for layouts and size fitters.
    virtual std::optional<float> PreferredSize(Axis) { return std::nullopt; }

    /// Refuses content that gives the object no "rect".
    void OnLoaded() override;
};

} // namespace Engine

#pragma once

#include "engine/scene/GameObject.h"

// Between the screen, in pixels from its lower left corner, and the objects on it.

namespace Engine::ScreenSpace {

/// The main camera's view. With no camera, a unit of the world is a pixel.
Affine WorldToScreen();

/// A place on the screen in an object's own space.
Vec2 ToLocal(const Transform& transform, Vec2 screenPoint);

bool Contains(const RectTransform& rectangle, Vec2 screenPoint);

/// The upright box around an object's rectangle; just a point for an object that has none.
Rect BoxOf(const GameObject& object);

/// Active, not faded out by its groups, not shrunk to nothing, and at least partly inside the screen and its masks.
/// It may still be covered.
bool IsShown(const GameObject& object);

} // namespace Engine::ScreenSpace

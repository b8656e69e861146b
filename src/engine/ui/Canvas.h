#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Draws the graphics of its object's tree, parents first and siblings in order, on the UI sorting layer by default.
/// A canvas inside another is sorted on its own, by its layer and order, and is outside the masks above it.
/// With a `CanvasScaler` it covers the screen; without one it stands in the world like any object.
class Canvas : public Drawable {
public:
    Canvas();

    void Draw(DrawList& list) override;
};

} // namespace Engine

#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Its object's children are seen, and catch the pointer, only inside its rectangle.
class RectMask : public UiElement {};

} // namespace Engine

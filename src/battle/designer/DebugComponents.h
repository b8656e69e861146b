#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// Makes the button beside it queue a hundred messages of 100 experience each.
class AddExp : public Component {
protected:
    void OnStarted() override;
};

/// Shows a note's data on an object that follows one of its bones.
class DebugInfoController : public Component {
public:
    static void Describe(TypeBuilder<DebugInfoController>& type);

    /// Finds the skeleton that its object follows, and destroys the object when there is none.
    void InitParentObject();

    Handle<GameObject> parentObject;
};

/// Colours kept on an object for designers to pick from.
class ColorPalette : public Component {
public:
    static void Describe(TypeBuilder<ColorPalette>& type);

    Color color1;
    Color color2;
    Color color3;
    Color color4;
};

} // namespace GameLogic

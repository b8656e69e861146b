#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws the `ParticleSystem` of its object under a canvas. It lets the pointer through.
class ParticleGraphic : public Graphic {
public:
    static void Describe(TypeBuilder<ParticleGraphic>& type);

    ParticleGraphic() { setRaycastTarget(false); }

    void Draw(DrawList& list, const Affine& toWorld, Color color) override;

private:
    bool m_Additive = false;
};

} // namespace Engine

#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Plays and draws a skeleton under a canvas: its root on the object's pivot, its pictures at their size in pixels.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    static void Describe(TypeBuilder<SkeletonGraphic>& type);

    void Draw(DrawList& list, const Affine& toWorld, Color color) override;

protected:
    void Animate(AnimationPass pass) override;
};

} // namespace Engine

/*
 * Advances a skeleton in the Skeletons pass and draws it in the UI in the colour it is given.
 */
#include "engine/animation/SkeletonGraphic.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

void SkeletonGraphic::Describe(TypeBuilder<SkeletonGraphic>& type) {
    DescribePlayer(type);
}

void SkeletonGraphic::Draw(DrawList& list, const Affine& toWorld, Color color) {
    // The scale from units to pixels is applied before toWorld, so the root stays on the origin.
    if (skeletonData())
        skeleton().Draw(list, toWorld * Affine::From(Vec2(0), 0, Vec2(PIXELS_PER_UNIT)), {color});
}

void SkeletonGraphic::Animate(AnimationPass pass) {
    if (pass == AnimationPass::Skeletons)
        AdvanceSkeleton();
}

} // namespace Engine

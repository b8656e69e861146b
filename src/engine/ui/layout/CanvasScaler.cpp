/*
 * Computes the canvas's size, scale, rotation and position from the screen and the view, all in
 * one go.
 */
#include "engine/ui/layout/CanvasScaler.h"

#include <cmath>

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::m_ReferenceResolution);
}

float CanvasScaler::scaleFactor() const {
    // The tighter axis decides: 1920 x 1440 pixels over 1280 x 720 gives 1.5 and 2, so the factor
    // is 1.5 and the canvas 1280 x 960 units.
    const Vec2 room = Service<Screen>().size() / m_ReferenceResolution;
    return std::min(room.x, room.y);
}

void CanvasScaler::ApplyLayout(Axis axis) {
    // CoverScreen sets both axes, so the second pass has nothing left to do.
    if (axis == AXIS_X)
        CoverScreen();
}

void CanvasScaler::CoverScreen() const {
    const Vec2 screen = Service<Screen>().size();
    const Affine toWorld = ScreenSpace::WorldToScreen().Inverse();
    RectTransform& canvas = rectTransform();
    canvas.setSize(screen / scaleFactor());
    // World units to a pixel, times pixels to a canvas unit.
    canvas.setLocalScale(Vec3(glm::length(toWorld.xAxis) * scaleFactor()));
    canvas.setRotation(glm::degrees(std::atan2(toWorld.xAxis.y, toWorld.xAxis.x)));
    canvas.setPosition(Vec3(toWorld.Point(screen * canvas.pivot()), 0));
}

} // namespace Engine

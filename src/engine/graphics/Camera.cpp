/*
 * Keeps the enabled cameras in a shared list, in the order they were enabled, and works out the
 * view and its mapping to pixels from the current screen size on each call.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Handle<Camera>> list;
};

Vec2 ScreenSize() {
    return Service<Screen>().size();
}

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographicSize", &Camera::m_OrthographicSize);
    type.Field("minAspect", &Camera::m_MinAspect);
    type.Field("backgroundColor", &Camera::m_BackgroundColor);
}

Handle<Camera> Camera::main() {
    const auto& cameras = Service<EnabledCameras>().list;
    return cameras.empty() ? nullptr : cameras.back();
}

Vec2 Camera::viewSize() const {
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // With a size of 5, a minAspect of 2 and a square screen the height doubles from 10 to 20, and
    // the width of 20 is what a screen of aspect 2 would show.
    const float height = 2 * m_OrthographicSize * std::max(m_MinAspect / aspect, 1.0f);
    return {height * aspect, height};
}

Affine Camera::worldToScreen() const {
    const Affine placement = Affine::From(Vec2(transform().position()), transform().rotation());
    // Applied from right to left: the inverse placement makes positions relative to the camera,
    // then they are scaled to pixels and moved to the middle of the screen.
    return Affine::From(ScreenSize() / 2.0f, 0, ScreenSize() / viewSize()) * placement.Inverse();
}

void Camera::OnEnabled() {
    Service<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisabled() {
    // Removed wherever it stands, so cameras may be disabled in any order.
    std::erase(Service<EnabledCameras>().list, Handle(this));
}

} // namespace Engine

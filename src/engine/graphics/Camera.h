#pragma once

#include "engine/core/Signal.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled camera that was enabled last; none when there is none. It is the one that is drawn.
    static Handle<Camera> main();

    /// Half the height of the view in world units, on a screen that is at least `minAspect` wide.
    float orthographicSize() const { return m_OrthographicSize; }
    void setOrthographicSize(float size) { m_OrthographicSize = size; }

    float minAspect() const { return m_MinAspect; }
    void setMinAspect(float aspect) { m_MinAspect = aspect; }

    /// The width and height that are really seen, in world units.
    Vec2 viewSize() const;

    /// To pixels from the lower left corner of the screen.
    Affine worldToScreen() const;

    Color backgroundColor() const { return m_BackgroundColor; }

    RenderTarget target() const { return m_Target; }
    void setTarget(RenderTarget target) { m_Target = target; }

    /// Raised around the drawing of the world: an effect points the camera at a temporary target, then blits it.
    Signal<DrawList&> onPreRender;
    Signal<DrawList&> onPostRender;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float m_OrthographicSize = 3.75f;
    /// A screen narrower than this (width over height) sees further up and down, and so keeps the whole width.
    float m_MinAspect = 0;
    Color m_BackgroundColor{0, 0, 0, 1};
    RenderTarget m_Target = RenderTarget::Screen;
};

} // namespace Engine

#pragma once

#include <string_view>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Back to front. Within a layer the sorting order decides, and then the order of the scene tree.
enum class SortingLayer { Background, Default, Foreground, UI };

/// A component that has something to show while it is enabled and its object is active.
class Drawable : public Component {
public:
    static void Describe(TypeBuilder<Drawable>& type);

    /// Called only for frames that are really drawn, so it must change nothing that the game can notice.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn after every camera and its effects, in pixels from the lower left corner of the screen.
    virtual bool isOverlay() const { return false; }

    SortingLayer sortingLayer() const { return m_SortingLayer; }
    void setSortingLayer(SortingLayer layer) { m_SortingLayer = layer; }

    /// A name that is no layer's means the default layer.
    void setSortingLayerName(std::string_view name);

    int sortingOrder() const { return m_SortingOrder; }
    void setSortingOrder(int order) { m_SortingOrder = order; }

private:
    SortingLayer m_SortingLayer = SortingLayer::Default;
    int m_SortingOrder = 0;
};

/// Something drawn in the world, with a tint and a material: a sprite, a skeleton, particles.
class Renderer : public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    Color color() const { return m_Color; }
    void setColor(Color color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void setAlpha(float alpha) { m_Color.a = alpha; }

    /// The material as it stands, which others may be using too; often none.
    const Ref<Material>& sharedMaterial() const { return m_Material; }
    void setSharedMaterial(Ref<Material> material);

    /// This renderer's own material: the first call copies the shared one.
    const Ref<Material>& material();
    void setMaterial(Ref<Material> material);

protected:
    /// The tint, blending and material that content gave this renderer.
    Paint paint() const;

private:
    Color m_Color{1, 1, 1, 1};
    bool m_Additive = false;
    Ref<Material> m_Material;
    bool m_OwnsMaterial = false;
};

} // namespace Engine

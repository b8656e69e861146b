/*
 * Describes the fields of drawables and renderers to the type system and tracks whether a
 * renderer's material is its own. The setters and material() must keep m_OwnsMaterial in step with
 * m_Material, since it decides whether the next material() call copies.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"

namespace Engine {

static EnumNames NamesOf(SortingLayer) {
    using enum SortingLayer;
    return {{"Background", Background}, {"Default", Default}, {"Foreground", Foreground}, {"UI", UI}};
}

void Drawable::Describe(TypeBuilder<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::m_SortingLayer);
    type.Field("sortingOrder", &Drawable::m_SortingOrder);
}

void Drawable::setSortingLayerName(std::string_view name) {
    // Set first, so it remains when no name in the loop matches.
    m_SortingLayer = SortingLayer::Default;
    // The argument's value is ignored; its type selects the overload.
    for (const EnumName& layer : NamesOf(SortingLayer{})) {
        if (layer.name == name)
            m_SortingLayer = static_cast<SortingLayer>(layer.number);
    }
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("color", &Renderer::m_Color);
    type.Field("additive", &Renderer::m_Additive);
    type.Field("material", &Renderer::m_Material);
    type.Property("alpha", &Renderer::alpha, &Renderer::setAlpha);
}

void Renderer::setSharedMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    m_OwnsMaterial = false;
}

// The copy is stored through setMaterial, which marks it as owned, so later calls return the same
// one.
const Ref<Material>& Renderer::material() {
    if (!m_OwnsMaterial)
        setMaterial(m_Material ? m_Material->Copy() : Material::Create());
    return m_Material;
}

void Renderer::setMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    // Null is not owned, so the next material() call creates a fresh one.
    m_OwnsMaterial = m_Material != nullptr;
}

Paint Renderer::paint() const {
    return {m_Color, m_Additive, m_Material.get()};
}

} // namespace Engine

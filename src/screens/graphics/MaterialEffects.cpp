/*
 * Two components that write shader values into the material of their own object. FlowTexture takes
 * or creates a material when it starts and copies its fields there, so a later field change shows
 * only after another SetParas. ChangeMaterialColor keeps no colour itself: its property reads and
 * writes the material it found on creation.
 */
#include "screens/graphics/MaterialEffects.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace GameLogic {

void FlowTexture::Describe(TypeBuilder<FlowTexture>& type) {
    type.Field("flowTexture", &FlowTexture::m_FlowTexture);
    type.Field("scale", &FlowTexture::m_Scale);
    type.Field("flowTextureColor", &FlowTexture::m_FlowTextureColor);
    type.Field("flowSpeedX", &FlowTexture::m_FlowSpeedX);
    type.Field("flowSpeedY", &FlowTexture::m_FlowSpeedY);
    type.Field("offsetX", &FlowTexture::m_OffsetX);
    type.Field("offsetY", &FlowTexture::m_OffsetY);
    type.Field("shader", &FlowTexture::m_Shader);
    type.Method("SetParas", &FlowTexture::SetParas);
}

template <class Target>
void FlowTexture::TakeMaterialOf(Target& target) {
    // A material that already has the wanted shader is kept, along with its other values.
    // Otherwise the target gets a new material, which starts without the old one's values.
    if (!target.material() || target.material()->shader() != m_Shader)
        target.setMaterial(Material::Create(m_Shader));
    m_Material = target.material();
}

void FlowTexture::OnStarted() {
    // An image takes precedence over a renderer. With neither, m_Material stays null and SetParas
    // returns without doing anything.
    if (const Handle<Image> image = gameObject().GetComponent<Image>())
        TakeMaterialOf(*image);
    else if (const Handle<Renderer> renderer = gameObject().GetComponent<Renderer>())
        TakeMaterialOf(*renderer);
    SetParas();
}

void FlowTexture::SetParas() {
    if (!m_Material)
        return;
    m_Material->SetTexture("_FlowTex", m_FlowTexture);
    m_Material->SetColor("_FlowColor", m_FlowTextureColor);
    m_Material->SetFloat("_FlowScaleX", m_Scale.x);
    m_Material->SetFloat("_FlowScaleY", m_Scale.y);
    m_Material->SetFloat("_FlowSpeedX", m_FlowSpeedX);
    m_Material->SetFloat("_FlowSpeedY", m_FlowSpeedY);
    m_Material->SetFloat("_FlowOffsetX", m_OffsetX);
    m_Material->SetFloat("_FlowOffsetY", m_OffsetY);
}

void ChangeMaterialColor::Describe(TypeBuilder<ChangeMaterialColor>& type) {
    type.Field("propertyName", &ChangeMaterialColor::m_PropertyName);
    type.Property("color", &ChangeMaterialColor::color, &ChangeMaterialColor::setColor);
}

void ChangeMaterialColor::OnCreated() {
    if (const Handle<Renderer> renderer = gameObject().GetComponent<Renderer>())
        m_Mtr = renderer->material();
}

// Without a renderer or a material this reports white, and setColor drops what it is given. The
// property name is looked up at each call, so it need not be known when the material is fetched.
Color ChangeMaterialColor::color() const {
    return m_Mtr ? m_Mtr->GetColor(m_PropertyName) : Color::White();
}

void ChangeMaterialColor::setColor(Color color) {
    if (m_Mtr)
        m_Mtr->SetColor(m_PropertyName, color);
}

} // namespace GameLogic

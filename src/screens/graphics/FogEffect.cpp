/*
 * Two camera callbacks frame each view: the first sends it to a temporary target, the second
 * copies that to the screen through a material filled by the derived class. They are added only if
 * both shader and camera are found. The stored target links them within a frame.
 */
#include "screens/graphics/FogEffect.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

void FogEffect::Describe(TypeBuilder<FogEffect>& type) {
    type.Field("fogShader", &FogEffect::m_FogShader);
}

bool FogEffect::CheckResources() {
    if (!m_FogShader)
        AutoDisable();
    else if (!m_FogMaterial)
        m_FogMaterial = Material::Create(m_FogShader);
    return m_IsSupported;
}

void FogEffect::OnStarted() {
    if (!CheckResources())
        return;
    m_Cam = gameObject().GetComponent<Camera>();
    if (!m_Cam) {
        AutoDisable();
        return;
    }
    m_Cam->onPreRender.Add(this, [this](DrawList& list) { BeforeRender(list); });
    m_Cam->onPostRender.Add(this, [this](DrawList& list) { AfterRender(list); });
}

void FogEffect::AutoDisable() {
    Log::Warning("The {} on {} cannot run and is switched off.", type().name(), name());
    m_IsSupported = false;
    setEnabled(false);
}

void FogEffect::BeforeRender(DrawList& list) {
    // A camera takes one effect at a time: the first to ask.
    if (!enabled() || m_Cam->target() != RenderTarget::Screen)
        return;
    m_RenderTexture = list.GetTemporaryTarget();
    m_Cam->setTarget(*m_RenderTexture);
}

void FogEffect::AfterRender(DrawList& list) {
    // Emptying the member means that a frame which BeforeRender left alone copies nothing.
    const std::optional<RenderTarget> view = std::exchange(m_RenderTexture, std::nullopt);
    if (!view)
        return;
    // BeforeRender takes the camera only when it draws to the screen, so without this the next
    // frame would be skipped.
    m_Cam->setTarget(RenderTarget::Screen);
    WriteValues(*m_FogMaterial);
    list.Blit(*view, m_FogMaterial.get());
    // The copy reads this target, so it is released last.
    list.ReleaseTemporaryTarget(*view);
}

} // namespace GameLogic

#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Camera;
class Shader;
} // namespace Engine

namespace GameLogic {

/// An effect on the camera of its own object: the view is drawn into a temporary target, and then copied to the
/// screen through the fog shader.
class FogEffect : public Component {
public:
    static void Describe(TypeBuilder<FogEffect>& type);

    /// Makes the material. Without a shader the effect reports that it is off.
    bool CheckResources();
    bool isSupported() const { return m_IsSupported; }

protected:
    void OnStarted() override;

    /// Feeds the shader for the frame that is being drawn.
    virtual void WriteValues(Material& material) const = 0;

    void AutoDisable();

private:
    void BeforeRender(DrawList& list);
    void AfterRender(DrawList& list);

    Ref<Shader> m_FogShader;
    Ref<Material> m_FogMaterial;
    Handle<Camera> m_Cam;
    std::optional<RenderTarget> m_RenderTexture;
    bool m_IsSupported = true;
};

} // namespace GameLogic

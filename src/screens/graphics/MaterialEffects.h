#pragma once

#include <string>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Material;
class Shader;
class Texture;
} // namespace Engine

namespace GameLogic {

/// Sets up a second picture that flows across the image or the renderer of its own object.
class FlowTexture : public Component {
public:
    static void Describe(TypeBuilder<FlowTexture>& type);

    /// Hands the fields to the shader again, after a change to them.
    void SetParas();

protected:
    void OnStarted() override;

private:
    /// An image or a renderer.
    template <class Target>
    void TakeMaterialOf(Target& target);

    Ref<Texture> m_FlowTexture;
    Vec2 m_Scale{1, 1};
    Color m_FlowTextureColor = Color::White();
    float m_FlowSpeedX = 0;
    float m_FlowSpeedY = 0;
    float m_OffsetX = 0;
    float m_OffsetY = 0;
    Ref<Shader> m_Shader;
    Ref<Material> m_Material;
};

/// Makes one colour of its renderer's material a property that animations can drive.
class ChangeMaterialColor : public Component {
public:
    static void Describe(TypeBuilder<ChangeMaterialColor>& type);

    Color color() const;
    void setColor(Color color);

protected:
    void OnCreated() override;

private:
    std::string m_PropertyName;
    Ref<Material> m_Mtr;
};

} // namespace GameLogic

#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Material;
class Slider;
} // namespace Engine

namespace GameLogic {

/// A flash at the end of the fever gauge's fill, each time fever is gained. It sits beside an image that lies over the
/// gauge, whose shader draws a light of "_Color" at "_XOffset".
class EffectSliderLight : public Component {
public:
    static void Describe(TypeBuilder<EffectSliderLight>& type);

    Color color() const;
    void setColor(Color color);

protected:
    void OnCreated() override;

private:
    void Flash();

    Handle<Slider> m_Slider;
    Color m_From = Color::White();
    Color m_To{};
    float m_Duration = 0; ///< Seconds.

    Ref<Material> m_Mtr;
    Tween m_Tween;
};

} // namespace GameLogic

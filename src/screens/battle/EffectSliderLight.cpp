/*
 * Flashes an image at the slider's position whenever "Battle/OnFeverAdd" is raised. OnCreated
 * gives the image a material of its own, prepares one tween on that material's colour and starts
 * listening. Flash then moves the offset, sets the starting colour and replays the tween.
 */
#include "screens/battle/EffectSliderLight.h"

#include "engine/core/TypeBuilder.h"
#include "engine/graphics/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

void EffectSliderLight::Describe(TypeBuilder<EffectSliderLight>& type) {
    type.Field("slider", &EffectSliderLight::m_Slider);
    type.Field("from", &EffectSliderLight::m_From);
    type.Field("to", &EffectSliderLight::m_To);
    type.Field("duration", &EffectSliderLight::m_Duration);
}

Color EffectSliderLight::color() const {
    return m_Mtr->GetColor("_Color");
}

void EffectSliderLight::setColor(Color color) {
    m_Mtr->SetColor("_Color", color);
}

void EffectSliderLight::OnCreated() {
    const Handle<Image> image = gameObject().GetComponent<Image>();
    // A copy, so that colour and offset do not change other images that share the material.
    m_Mtr = image->material() ? image->material()->Copy() : Material::Create();
    image->setMaterial(m_Mtr);

    m_Tween = Tween::To(this, &EffectSliderLight::color, &EffectSliderLight::setColor, m_To, m_Duration);
    // The same tween is restarted at every flash, so it has to outlast its first run.
    m_Tween.SetAutoKill(false);
    EventManager::instance().Listen("Battle/OnFeverAdd", this, [this](const EventArgs&) { Flash(); });
}

void EffectSliderLight::Flash() {
    if (!m_Slider || !m_Tween)
        return;
    m_Mtr->SetFloat("_XOffset", m_Slider->normalizedValue());
    // The tween was given only its end colour, so the start is put on the material before the
    // restart.
    setColor(m_From);
    m_Tween.Restart();
}

} // namespace GameLogic

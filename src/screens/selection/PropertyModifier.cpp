#include "screens/selection/PropertyModifier.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "runtime/audio/AudioManager.h"

namespace GameLogic {
namespace {

/// A beat shows at once and ebbs away, by this share of the difference a second.
constexpr float RELEASE_RATE = 8;

} // namespace

void PropertyModifier::Describe(TypeBuilder<PropertyModifier>& type) {
    type.Field("minValue", &PropertyModifier::m_MinValue);
    type.Field("maxValue", &PropertyModifier::m_MaxValue);
}

void PropertyModifier::Update() {
    const float level = AudioManager::instance().bgm()->level();
    m_Level = std::max(level, Lerp(m_Level, level, Clamp01(Time::deltaTime() * RELEASE_RATE)));
    SetProperty(Lerp(m_MinValue, m_MaxValue, m_Level));
}

} // namespace GameLogic

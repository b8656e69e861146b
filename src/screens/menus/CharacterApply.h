#pragma once

#include "engine/scene/Component.h"
#include "screens/menus/Voice.h"

namespace Engine {
class Animator;
}

namespace GameLogic {

/// On each character's model: greets the player when that character is chosen. The object is named after the
/// character's "mainShow".
class CharacterApply : public Component {
public:
    static void Describe(TypeBuilder<CharacterApply>& type);

protected:
    void OnCreated() override;
    void OnDisabled() override { StopAudioSource(); }

private:
    void OnCharacterApply();
    void StopAudioSource() { m_Voice.Stop(); }
    void EndGreeting();

    /// A state whose name ends in "_Start".
    std::string m_CharacterAnimation;
    std::string m_CharacterSound;
    Handle<Animator> m_Animator;
    int m_Index = -1;
    Voice m_Voice;
};

} // namespace GameLogic

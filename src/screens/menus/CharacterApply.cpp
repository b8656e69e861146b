/*
 * Answers the event that applies a character by playing a start state on the expression layer and
 * speaking a clip, then plays the matching end state when the clip is over. The model finds its
 * own character index from its object name and compares it with the selected one. Selecting a role
 * or disabling the component stops the voice.
 */
#include "screens/menus/CharacterApply.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "foundation/data/DataManager.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace {

constexpr int EXPRESSION_LAYER = 1;

// Removes the first occurrence only, and gives the text back unchanged when there is none.
std::string Without(std::string text, std::string_view part) {
    if (const std::size_t found = text.find(part); found != std::string::npos)
        text.erase(found, part.size());
    return text;
}

} // namespace

void CharacterApply::Describe(TypeBuilder<CharacterApply>& type) {
    type.Field("characterAnimation", &CharacterApply::m_CharacterAnimation);
    type.Field("characterSound", &CharacterApply::m_CharacterSound);
}

void CharacterApply::OnCreated() {
    EventManager::instance().Listen("UI/OnCharacterApply", this, [this](const EventArgs&) { OnCharacterApply(); });
    EventManager::instance().Listen("UI/OnRoleSelected", this, [this](const EventArgs&) { StopAudioSource(); });
    m_Animator = gameObject().GetComponent<Animator>();
    // An instantiated model may carry "(Clone)" in its name, which would match no "mainShow" in
    // the table.
    m_Index = ConfigManager::instance().GetConfigIndex("character", "mainShow", Without(name(), "(Clone)"));
}

void CharacterApply::OnCharacterApply() {
    // The same character may also stand on a hidden screen, and only one of them is to speak.
    if (!isActiveAndEnabled() || m_Index != PlayerData::Get<int>("Account/SelectedRoleIndex"))
        return;
    if (m_Animator)
        m_Animator->Play(m_CharacterAnimation, EXPRESSION_LAYER);
    // Stops the earlier voice before the load, so that it ends even if no clip is found.
    m_Voice.Stop();
    if (const Ref<AudioClip> clip = AssetBundleManager::instance().LoadFromName<AudioClip>(m_CharacterSound)) {
        // The callback may come after the component is gone, so it holds a handle and checks it.
        m_Voice.Speak(clip, [self = Handle<CharacterApply>(this)] {
            if (self)
                self->EndGreeting();
        });
    }
}

void CharacterApply::EndGreeting() {
    // While a voice is speaking, the end state would cut into its animation. "Wave_Start" becomes
    // "Wave" and then "Wave_End".
    if (m_Animator && isActiveAndEnabled() && !m_Voice.isSpeaking())
        m_Animator->Play(Without(m_CharacterAnimation, "_Start") + "_End", EXPRESSION_LAYER);
}

} // namespace GameLogic

/*
 * Loads the boss that belongs to the current scene and passes actions, pauses and resumes to it.
 * SetBoss has to succeed first; until then the other methods do nothing. Play reaches the actor
 * through BOSS_ACTOR, which leads back to the animator and controller kept here.
 */
#include "actors/boss/Boss.h"

#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/stage/SceneObjectController.h"
#include "battle/stage/StageBattleComponent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

void Boss::SetBoss() {
    // A boss already loaded is kept, so repeated calls are harmless. After a failed load the next
    // call tries again.
    if (m_BossObject)
        return;
    const std::string stage = StageBattleComponent::instance().GetSceneName();
    m_BossName = ConfigManager::instance().GetConfigStringValue("boss", "scene_name", "boss_name", stage).value_or("");
    const auto original =
        m_BossName.empty() ? nullptr : AssetBundleManager::instance().LoadFromName<GameObject>(m_BossName);
    if (!original) {
        Log::Info("No such boss {}", m_BossName);
        return;
    }
    Log::Info("Load boss : {}", m_BossName);

    // The object is created inactive, so the controller is initialised before Play first activates
    // it.
    m_BossObject = GameObject::InstantiateInactive(*original, &SceneObjectController::instance().gameObject());
    m_Animator = m_BossObject->GetComponent<Animator>();
    m_SpineActionController = m_BossObject->GetComponent<SpineActionController>();
    if (m_SpineActionController)
        m_SpineActionController->Init(-1);
}

void Boss::Play(std::string_view key) const {
    if (!m_BossObject)
        return;
    m_BossObject->SetActive(true);
    // Without override, an animator state still under way is left running and the animations
    // follow one another. The shot events below are sent whether or not the action was accepted.
    SpineActionController::Play(key, BOSS_ACTOR, 0, false);

    if (key == ACTION_KEYS::FAR_ATTACK2 && m_BossName == "0101_boss")
        EventManager::instance().Invoke("Battle/OnBoss01Shot");
    else if (key == ACTION_KEYS::FAR_ATTACK2 && m_BossName == "0301_boss")
        EventManager::instance().Invoke("Battle/OnBoss03Shot");
}

void Boss::Pause() const {
    if (m_Animator)
        m_Animator->setEnabled(false);
    if (m_SpineActionController)
        m_SpineActionController->Pause();
}

void Boss::Resume() const {
    if (m_Animator)
        m_Animator->setEnabled(true);
    if (m_SpineActionController)
        m_SpineActionController->Resume();
}

} // namespace GameLogic

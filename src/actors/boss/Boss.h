#pragma once

#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "foundation/Framework.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace GameLogic {

class SpineActionController;

/// The stage's boss, which acts when the chart's notes tell it to. Its object goes with the battle scene; without one,
/// everything here does nothing.
class Boss {
public:
    static Boss& Instance() { return Service<Boss>(); }

    /// Loads the boss that the table "boss" gives for the stage, hidden until its first action.
    void SetBoss();
    void Play(std::string_view key) const;
    void Pause() const;
    void Resume() const;

    const Handle<GameObject>& go() const { return m_BossObject; }
    const Handle<GameObject>& GetGameObject() const { return m_BossObject; }
    const std::string& GetBossName() const { return m_BossName; }
    const Handle<SpineActionController>& spineActionController() const { return m_SpineActionController; }
    const Handle<Animator>& animator() const { return m_Animator; }

private:
    Handle<GameObject> m_BossObject;
    std::string m_BossName;
    Handle<SpineActionController> m_SpineActionController;
    Handle<Animator> m_Animator;
};

} // namespace GameLogic

#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class Slider;
class Toggle;
class TweenAnimation;
} // namespace Engine

namespace GameLogic {

/// The battle's heads-up panel. It starts the battle once the scene is up, moves the song's progress bar, and is what
/// the pause button calls. Everything else that the panel shows is content listening to the battle's events.
class PnlBattle : public Component {
public:
    static void Describe(TypeBuilder<PnlBattle>& type);

    /// None outside the battle scene.
    static Handle<PnlBattle> instance();

    /// Starts the song after the constant "SongDelay" and brings the runner on after "GirlDelay"; in the tutorial,
    /// both at once. The panel calls it itself, except in editor mode, where the chart picker does.
    void GameStart();

    /// True pauses the battle and opens the pause menu. False closes the menu, whose closing resumes the battle.
    /// Does nothing unless a battle is running and has not been lost.
    void UIPause(bool isPause);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

private:
    // What the stage controller tells of.
    void OnGameStart();
    void Pause();
    void Resume();

    Slider& progress() const { return m_IsiPhoneX ? *m_SldProgress1 : *m_SldProgress; }
    Toggle& autoPlay() const { return m_IsiPhoneX ? *m_TglAutoPlay1 : *m_TglAutoPlay; }
    GameObject& combo() const { return m_IsiPhoneX ? *m_Combo1 : *m_Combo; }

    Handle<Slider> m_SldProgress;
    Handle<Toggle> m_TglAutoPlay;
    Handle<GameObject> m_Combo;
    // The same three in the layout for a screen with a notch.
    Handle<Slider> m_SldProgress1;
    Handle<Toggle> m_TglAutoPlay1;
    Handle<GameObject> m_Combo1;

    bool m_IsEditorMode = false;
    bool m_IsiPhoneX = false;
    Tween m_TwnProgress;
    Tween m_SeqGirlIn;
    Tween m_SeqSongPlay;
    /// Those that the last pause stopped.
    std::vector<Handle<TweenAnimation>> m_PauseAnim;
};

} // namespace GameLogic

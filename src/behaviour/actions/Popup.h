#pragma once

#include <vector>

#include "behaviour/Action.h"
#include "engine/animation/Tween.h"

namespace Engine {
class AudioClip;
class Button;
class CanvasGroup;
class GameObject;
} // namespace Engine

namespace QuilloTools::Actions {

class Popup;

/// One entry of the stack of open popups.
struct PlayPopuper {
    void Enter() const;
    /// Shows a popup that was covered.
    void Play() const;
    /// Hides the popup, then runs `callback` and the end callback.
    void Exit(Tween::Callback callback) const;

    Handle<Popup> popup;
    Tween::Callback endCallback;
};

/// Slides a panel in over a dimming mask. All popups share one stack, of which only the top is seen: a new one waits
/// for the one before to slide out, and that one comes back when the new one closes.
class Popup : public Action {
public:
    static void Describe(TypeBuilder<Popup>& type);

    /// The open popups, the top one last.
    static const std::vector<PlayPopuper>& popups();

    void Enter() override;
    /// Opens it, unless its panel is shown or about to be.
    void Execute() override;
    /// Leaves the stack, without hiding the panel.
    void Exit() override;

    /// Closes whichever popup is on top. It does nothing until this one has been shown once.
    void closeFunc();

    // These leave the stack as it is.

    void Play();
    void Leave(Tween::Callback callback);
    /// Brings the slide and the fade to their end.
    void KillAllTwns();

private:
    enum class Phase { Hidden, Waiting, Shown, Leaving };

    void PlayAndPush();
    void MakeMask();
    void RemoveMask();
    void HookButtons();
    void UnhookButtons();
    void PutAway();

    Handle<GameObject> m_Panel;
    float m_InTime = 0.3f;
    float m_InDistance = -100;
    Ease m_MoveInEase = Ease::OutElastic;
    bool m_IsFadeIn = true;
    Ease m_FadeInEase = Ease::OutExpo;
    float m_OutTime = 0.15f;
    float m_OutDistance = 100;
    Ease m_MoveOutEase = Ease::InExpo;
    bool m_IsFadeOut = true;
    Ease m_FadeOutEase = Ease::Linear;
    Color m_MaskColor{0, 0, 0, 0.7f};
    /// A click on the mask closes it.
    bool m_Shut = true;
    std::vector<Handle<Button>> m_ShutButtons;
    Ref<AudioClip> m_ShutClip;
    /// Closing it also forgets the popups below.
    bool m_ShutLastPnl = false;

    Phase m_Phase = Phase::Hidden;
    /// `m_OriginPos`, where the panel rests, has been taken.
    bool m_Flag = false;
    Vec3 m_OriginPos{0};
    Handle<GameObject> m_BtnCancell;
    Handle<CanvasGroup> m_CanvasGroup;
    std::vector<Tween> m_Twners;
};

} // namespace QuilloTools::Actions

#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

struct Alert;
class Text;

/// Shows the application's open alert, on the root of the template "Alert". "Cancel" or a change of scene closes it
/// with no answer.
///
/// The game draws its alerts itself because a system's message box may be missing, lack the player's script, or
/// hide behind a full-screen window.
class AlertDialog : public Component {
public:
    static void Describe(TypeBuilder<AlertDialog>& type);

    /// Gives every alert of this run a dialog.
    static void PresentAlerts();

protected:
    void LateUpdate() override;
    void OnDestroyed() override { Dismiss(); }

private:
    void Show(const Alert& alert);
    void Dismiss();

    Handle<Text> m_Title;
    Handle<Text> m_Message;
    /// Both inactive. One is copied for the alert's first button, and one for each of the others.
    Handle<GameObject> m_FirstButton;
    Handle<GameObject> m_Button;

    bool m_IsOpen = false;
    bool m_IsFirstFrame = true;
};

} // namespace Engine

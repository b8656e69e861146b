#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Lets a key work the control on its object, while that control is shown, uncovered and interactable.
/// The control is clicked when the key goes down and stays pressed until it comes up. When several could answer, the
/// last in the scene's order does, and only that one.
class KeyShortcut : public UiElement {
public:
    static void Describe(TypeBuilder<KeyShortcut>& type);

    /// Refuses a name that is no input button.
    void OnLoaded() override;

protected:
    void Update() override;
    void OnDisabled() override { Release(); }

private:
    bool IsAsked() const;
    static void PressFrontmost();
    void Press();
    void Release();

    /// Names of input buttons: "Cancel", "Submit", "Left", "Space".
    std::vector<std::string> m_Keys;
    bool m_IsHeld = false;
};

} // namespace Engine

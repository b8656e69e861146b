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

    /// The control to press; none for no answer.
    virtual Handle<GameObject> target() { return &gameObject(); }
    /// Whether a tap on its middle would work it now.
    static bool CanBeTapped(const GameObject& object);

private:
    bool IsAsked();
    static void PressFrontmost();
    void Press();
    void Release();

    /// Names of input buttons: "Cancel", "Submit", "Left", "Space".
    std::vector<std::string> m_Keys;
    Handle<GameObject> m_Held;
};

} // namespace Engine

#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Fades an object and its children as one, and can shut off their controls.
class CanvasGroup : public UiElement {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha() const { return m_Alpha; }
    void setAlpha(float alpha) { m_Alpha = alpha; }

    /// When false, the controls below still catch the pointer but do nothing.
    bool interactable() const { return m_Interactable; }
    void setInteractable(bool interactable);

    /// When false, the pointer passes through to what lies behind.
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void setIgnoreParentGroups(bool ignore);

    /// What the enabled groups on an object and above it come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject& object);

    void AffectDrawing(CanvasState& state) const override;

    /// Any object may have a group, with a rectangle or without.
    void OnLoaded() override {}

protected:
    void OnEnabled() override { NotifyListeners(); }
    void OnDisabled() override { NotifyListeners(); }

private:
    void NotifyListeners() const;

    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

/// A component that is told when a group on or above its object comes, goes or changes what it allows.
class ICanvasGroupListener {
public:
    virtual ~ICanvasGroupListener() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

} // namespace Engine

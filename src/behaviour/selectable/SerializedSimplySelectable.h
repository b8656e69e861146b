#pragma once

#include "engine/ui/CanvasGroup.h"
#include "foundation/Framework.h"

namespace QuilloTools {

/// The base of the framework's own interface components.
class SerializedUIBehaviour : public Component, public ICanvasGroupListener {
public:
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    bool IsDestroyed() const { return !isAlive(); }

    void OnCanvasGroupChanged() override {}
};

/// A control that can be shut off, by its own flag or by a canvas group above it.
class SerializedSimplySelectable : public SerializedUIBehaviour {
public:
    static void Describe(TypeBuilder<SerializedSimplySelectable>& type);

    virtual bool IsInteractable() const { return m_GroupsAllowInteraction && interactable; }
    void OnCanvasGroupChanged() override;

    bool interactable = true;

private:
    bool m_GroupsAllowInteraction = true;
};

} // namespace QuilloTools

#pragma once

#include "engine/ui/events/KeyShortcut.h"

namespace Engine {

class Selectable;

/// Lets the arrow keys walk among the controls inside its object's parent, and its own keys press the one reached.
/// Left and right move a slider, up and down a scroll bar. Nothing is in focus before the first arrow, or after a
/// touch.
///
/// As the last child of its page, it takes a key from any control there that has the same shortcut.
class KeyFocus : public KeyShortcut {
public:
    static void Describe(TypeBuilder<KeyFocus>& type);

protected:
    void Update() override;
    void LateUpdate() override;
    Handle<GameObject> target() override;

private:
    void Step(Vec2 direction);
    /// False when the control in focus has no use for this direction.
    bool Adjust(Vec2 direction) const;
    Handle<Selectable> FindNeighbour(Vec2 direction) const;
    std::vector<Handle<Selectable>> FindControls() const;
    bool HasFocus() const;

    /// A child, which is laid over the control in focus.
    Handle<RectTransform> m_Ring;
    Handle<Selectable> m_Focus;
};

} // namespace Engine

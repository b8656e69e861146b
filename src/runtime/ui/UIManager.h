#pragma once

#include "engine/core/Value.h"
#include "engine/scene/GameObject.h"
#include "foundation/Singleton.h"

namespace Engine {
class Camera;
class EventSystem;
} // namespace Engine

namespace QuilloTools {

/// The objects tagged "Panel" in the active scene, collected at each change of scene, and that scene's canvas.
class UIManager : public Singleton<UIManager> {
public:
    UIManager();

    /// The first panel of that name, active or not; none when there is none.
    Handle<GameObject> operator[](std::string_view name) const;
    /// There is a panel of that name and it is on screen.
    bool IsShown(std::string_view name) const;
    /// Collects the panels anew.
    std::vector<std::string> pnlNames();
    /// The panel in front: an active one if any is, and a parent before its children.
    Handle<GameObject> top() const;

    /// Of the canvas that the main camera shows; none without one.
    Handle<RectTransform> rectTransform();
    /// That canvas's scale in the world.
    float scale();

    // A stack of panels set aside. A panel leaves it when it is deactivated.

    void Push(const Value& pnlGO);
    /// Removes every occurrence.
    void Pop(const Value& pnlGO);
    Handle<GameObject> peek() const;

    /// Keeps a control selected for key navigation, by selecting the last one again when none is.
    void AutoResetSelectedObj();

    void InitEachScene();

    Handle<Camera> camera;

private:
    void CollectPanels();

    Handle<EventSystem> m_Es;
    Handle<GameObject> m_PreSelected;
    std::vector<Handle<GameObject>> m_PnlGameObjects;
    Handle<RectTransform> m_RectTransform;
    std::vector<Handle<GameObject>> m_InactiveStack;
};

} // namespace QuilloTools

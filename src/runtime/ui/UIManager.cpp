/*
 * Tracks the current scene's panels, canvas and selected control. Each change of the active scene
 * runs InitEachScene, which collects the panels, listens for their deactivation and forgets the
 * cached canvas. Lookups by name and top then search that collected list, while rectTransform
 * finds the canvas when first asked. Push, Pop and peek work on a separate stack, which the
 * deactivation listeners also clear.
 */
#include "runtime/ui/UIManager.h"

#include "behaviour/triggers/LifecycleTriggers.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/scenes/LoadingScene.h"

namespace QuilloTools {

namespace {

/// A root counts as its own parent.
int ParentPlace(const GameObject& panel) {
    return (panel.parent() ? *panel.parent() : panel).siblingIndex();
}

/// Not an order that could be sorted by: it looks only one level up.
bool IsInFrontOf(const GameObject& panel, const GameObject& other) {
    // If only one is active, that one is in front. If neither is, the answer is false, so top
    // keeps the one it found first.
    if (!panel.activeInHierarchy() || !other.activeInHierarchy())
        return panel.activeInHierarchy();
    if (panel.parent() == other.parent())
        return panel.siblingIndex() > other.siblingIndex();
    // Of a parent and its direct child, the parent counts as the one in front.
    if (panel.parent() == &other || other.parent() == &panel)
        return other.parent() == &panel;
    // Panels under different parents are ranked by those parents: one under sibling 5 is in front
    // of one under sibling 2. Equal places give false.
    return ParentPlace(panel) > ParentPlace(other);
}

} // namespace

UIManager::UIManager() {
    World::onActiveSceneChanged().Add([](const auto&, const auto&) { instance().InitEachScene(); });
}

void UIManager::InitEachScene() {
    m_Es = EventSystem::current();
    if (m_Es)
        m_PreSelected = m_Es->firstSelected();

    CollectPanels();
    for (const Handle<GameObject>& panel : m_PnlGameObjects)
        Events::Event::OnEvent<Events::OnDeactivate>(panel)->Add(this, [this, panel](auto&&) { Pop(panel); });
    // The cached canvas belongs to the scene before, so the next rectTransform call has to search
    // again.
    m_RectTransform = nullptr;
}

void UIManager::CollectPanels() {
    m_PnlGameObjects = GameUtils::FindGameObjectsWithTag("Panel");
}

Handle<GameObject> UIManager::operator[](std::string_view name) const {
    // A handle in the list can be empty by now, so it is tested before its name is read.
    const auto found =
        std::ranges::find_if(m_PnlGameObjects, [&](const auto& panel) { return panel && panel->name() == name; });
    return found == m_PnlGameObjects.end() ? nullptr : *found;
}

bool UIManager::IsShown(std::string_view name) const {
    const Handle<GameObject> panel = (*this)[name];
    return panel && panel->activeInHierarchy();
}

std::vector<std::string> UIManager::pnlNames() {
    CollectPanels();
    std::vector<std::string> names;
    for (const Handle<GameObject>& panel : m_PnlGameObjects)
        names.push_back(panel->name());
    return names;
}

// One pass that keeps the best so far, since IsInFrontOf is no basis for sorting. Where neither
// panel is in front of the other, the one collected earlier stays.
Handle<GameObject> UIManager::top() const {
    Handle<GameObject> front;
    for (const Handle<GameObject>& panel : m_PnlGameObjects) {
        if (panel && (!front || IsInFrontOf(*panel, *front)))
            front = panel;
    }
    return front;
}

Handle<RectTransform> UIManager::rectTransform() {
    // Without a main camera the cache is returned while still empty.
    if (m_RectTransform || !Camera::main())
        return m_RectTransform;
    // Every canvas is seen through the main camera, but the loading screen's belongs to no scene and will soon be gone.
    const Handle<LoadingScene> loading = LoadingScene::instance();
    for (const Handle<CanvasScaler>& scaler : World::FindComponents<CanvasScaler>()) {
        const GameObject& object = scaler->gameObject();
        if (object.GetComponent<Canvas>() && !(loading && object.IsInside(loading->gameObject())))
            return m_RectTransform = object.rectTransform();
    }
    // A failed search is not cached, so a canvas that appears later is found by a later call.
    return nullptr;
}

float UIManager::scale() {
    return rectTransform()->lossyScale().x;
}

void UIManager::Push(const Value& pnlGO) {
    m_InactiveStack.push_back(pnlGO.AsHandle<GameObject>());
}

void UIManager::Pop(const Value& pnlGO) {
    // Takes the panel out wherever it lies, not just from the top: popping A from A, B, A leaves
    // B.
    std::erase(m_InactiveStack, pnlGO.AsHandle<GameObject>());
}

Handle<GameObject> UIManager::peek() const {
    return m_InactiveStack.empty() ? nullptr : m_InactiveStack.back();
}

void UIManager::AutoResetSelectedObj() {
    if (!m_Es)
        return;
    // The selection is remembered only when this runs, so a control selected and dropped between
    // two calls is never restored.
    if (m_Es->selected())
        m_PreSelected = m_Es->selected();
    else
        m_Es->setSelected(m_PreSelected);
}

} // namespace QuilloTools

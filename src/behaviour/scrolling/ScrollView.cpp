/*
 * Builds a scrolling list inside an area of the scene and takes it down again. The first Execute
 * builds at once; a later one tears the old list down and builds only when its ScrollRect is gone,
 * since the new one goes on the same object. Build creates the content first, then fills it, adds
 * the ScrollRect and connects the listeners last, as each step uses what earlier ones made.
 * Whatever Listen connects to objects that outlive the list must be disconnected in TearDown.
 */
#include "behaviour/scrolling/ScrollView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/SizeFitter.h"
#include "foundation/utils/GameUtils.h"
#include "foundation/utils/UIEventUtils.h"
#include "foundation/variables/VariableUtils.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/ui/ContentSizeFitter.h"

namespace QuilloTools::Actions {

// The unnamed parameter only selects the overload by its type.
static EnumNames NamesOf(ContentType) {
    return {{"Prefabs", ContentType::Prefabs}, {"SceneObjects", ContentType::SceneObjects}};
}

static EnumNames NamesOf(ScrollDirection) {
    return {{"Horizontal", ScrollDirection::Horizontal}, {"Vertical", ScrollDirection::Vertical}};
}

// Members not listed here, such as m_Layout, m_Children and the tweens, are working state that
// building and moving fill in.
void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("scrollSpace", &ScrollView::m_ScrollSpace);
    type.Field("contentType", &ScrollView::m_ContentType);
    type.Field("prefab", &ScrollView::m_Prefab);
    type.Field("count", &ScrollView::m_Count);
    type.Field("sceneObjects", &ScrollView::m_SceneObjects);
    type.Field("direction", &ScrollView::m_Direction);
    type.Field("scrollbar", &ScrollView::m_Scrollbar);
    type.Field("scrollSensitivity", &ScrollView::m_ScrollSensitivity);
    type.Field("padding", &ScrollView::m_Padding);
    type.Field("spacing", &ScrollView::m_Spacing);
    type.Field("childAlignment", &ScrollView::m_ChildAlignment);
    type.Field("childControlWidth", &ScrollView::m_ChildControlWidth);
    type.Field("childControlHeight", &ScrollView::m_ChildControlHeight);
    type.Field("childForceExpandWidth", &ScrollView::m_ChildForceExpandWidth);
    type.Field("childForceExpandHeight", &ScrollView::m_ChildForceExpandHeight);
    type.Field("isAlign", &ScrollView::m_IsAlign);
    type.Field("midPosition", &ScrollView::m_MidPosition);
    type.Field("scaleRate", &ScrollView::m_ScaleRate);
    type.Field("scaleRange", &ScrollView::m_ScaleRange);
    type.Field("btnSwitchLeftUp", &ScrollView::m_BtnSwitchLeftUp);
    type.Field("btnSwitchRightDown", &ScrollView::m_BtnSwitchRightDown);
    type.Field("audioClip", &ScrollView::m_AudioClip);
}

void ScrollView::Execute() {
    // A rebuild that is still waiting is dropped, or two calls in quick succession would build two
    // lists.
    m_PendingBuild.Stop();
    if (!scrollRect) {
        Build();
        return;
    }
    TearDown();
    // The wait holds handles only, so it neither keeps the old ScrollRect alive nor builds for an
    // action that has gone.
    m_PendingBuild = CoroutineManager::instance().StartCoroutine(
        [self = Handle(this)] {
            if (self)
                self->Build();
        },
        [old = scrollRect] { return !old; });
}

void ScrollView::TearDown() {
    // Back at -1, the index differs from any item, so the new list reports its first middle item
    // even if it is the same as before.
    index = -1;
    m_IsDragging = false;
    m_HasSnapped = false;
    // These tweens write to the position of m_Layout, which is destroyed below.
    for (const Tween& tween : {m_ScrollTwner, m_PageTwner, m_ToTwner})
        tween.Kill();

    // Copies go with the content; the scene's own objects must step out of it first.
    GameObject& space = scrollRect->gameObject();
    for (const Handle<GameObject>& item : std::exchange(m_Children, {})) {
        if (item && m_ContentType == ContentType::SceneObjects)
            item->SetParent(&space, Keep::World);
    }
    if (m_Layout)
        m_Layout->Destroy();
    // The drag handlers added by Listen go with the trigger, and the next build gets a new one.
    if (const Handle<EventTrigger> trigger = space.GetComponent<EventTrigger>())
        trigger->Destroy();
    scrollRect->Destroy();

    scrollRect->onValueChanged.RemoveAllOf(this);
    // The signal and the buttons outlast the list. If their handlers stayed, Listen would add a
    // second set and one click would turn two pages.
    onScrollTo.RemoveAllOf(this);
    for (const Handle<Button>& button : {m_BtnSwitchLeftUp, m_BtnSwitchRightDown}) {
        if (button)
            button->onClick.RemoveAllOf(this);
    }
}

void ScrollView::Build() {
    const bool copies = m_ContentType == ContentType::Prefabs;
    // With no scene objects there is no item to measure. scrollRect then stays empty, so the next
    // Execute tries to build at once.
    if (!copies && m_SceneObjects.empty())
        return;
    GameObject& space = GameUtils::GetObject<Transform>(m_ScrollSpace->result())->gameObject();
    // The template, or the first scene object, stands for all items: the content's length and the
    // snapping steps assume that they are equally long.
    const Vec2 itemSize = (copies ? m_Prefab : m_SceneObjects.front())->rectTransform()->size();
    const int count = copies ? VariableUtils::GetResult<int>(m_Count) : static_cast<int>(m_SceneObjects.size());

    MakeContent(space, itemSize, count);
    // The receivers are gathered once, before AddItems, so the copies made there are not among
    // them.
    PassClicksOn(space);
    AddLayout();
    AddItems(count);
    AddScrollRect(space);
    if (m_Spacing == 0 && m_Padding == Vec4(0))
        AddFitters(space, itemSize[axis()]);
    // From the start of one item to the start of the next. It is set before Listen because the
    // handlers divide by it.
    m_SingleSize = itemSize[axis()] + m_Spacing;
    // With steps of 100, five items rest at 0, 100 and so on either side, but four items rest at
    // 50 and 150 either side.
    m_Extra = count % 2 == 0 ? m_SingleSize * 0.5f : 0;
    Listen(space);
}

void ScrollView::MakeContent(GameObject& space, Vec2 itemSize, int count) {
    m_Layout = GameObject::CreateRect("Content", &space);
    m_Layout->AddComponent<Image>()->setColor({});

    const auto items = static_cast<float>(count);
    Vec2 size = itemSize;
    // Five items of 100 with a spacing of 10 and a total padding of 20 need 500 + 20 + 40 = 560,
    // as there is one gap fewer than items. Across the axis the content is as wide as one item.
    size[axis()] = items * itemSize[axis()] + padding() + (items - 1) * m_Spacing;
    m_Layout->rectTransform()->setSize(size);
    setCoordinate(size[axis()] / 2);
}

void ScrollView::PassClicksOn(GameObject& space) {
    std::vector<Handle<GameObject>> submitGameObjects;
    // The area itself is left out, or a click passed on would come straight back to it.
    for (const Handle<Transform>& other : Handle(space.parent())->GetComponentsInChildren<Transform>()) {
        if (&other->gameObject() != &space)
            submitGameObjects.push_back(&other->gameObject());
    }
    UIEventUtils::OnEvent(space, PointerEventType::Click, [submitGameObjects](const PointerEvent& event) {
        UIEventUtils::PassEvent(event, PointerEventType::Click, submitGameObjects);
    });
}

void ScrollView::AddLayout() {
    // Both branches are converted to the common base, because a conditional expression needs a
    // single type.
    const Handle<LineLayout> layout = axis() == AXIS_X ? Handle<LineLayout>(m_Layout->AddComponent<RowLayout>())
                                                       : Handle<LineLayout>(m_Layout->AddComponent<ColumnLayout>());
    // The layout takes the sides in another order, left, bottom, right and top, and in whole
    // units. A padding of (10.5, 20, 5, 8.9) arrives as (10, 8, 20, 5).
    layout->setPadding(glm::trunc(Vec4(m_Padding.x, m_Padding.w, m_Padding.y, m_Padding.z)));
    layout->setSpacing(m_Spacing);
    layout->SetChildControl(m_ChildControlWidth, m_ChildControlHeight);
    layout->SetChildForceExpand(m_ChildForceExpandWidth, m_ChildForceExpandHeight);
    layout->setChildAlignment(m_ChildAlignment);
}

void ScrollView::AddItems(int count) {
    const bool copies = m_ContentType == ContentType::Prefabs;
    // Copies of a template with a Toggle share one group, so that they act as a single choice.
    // Scene objects keep the groups they have.
    const Handle<ToggleGroup> group =
        m_Prefab && m_Prefab->GetComponent<Toggle>() ? m_Layout->AddComponent<ToggleGroup>() : nullptr;
    for (int i = 0; i < count; ++i) {
        const Handle<GameObject> item = copies ? GameObject::Instantiate(*m_Prefab, m_Layout) : m_SceneObjects[i];
        // A copy is already in the content, but a scene object moves in here, and TearDown moves
        // it out again.
        item->SetParent(m_Layout);
        // A scene object may still carry the scale that ScaleItems gave it in the list before.
        item->transform().setLocalScale(Vec3(1));
        item->transform().setLocalPosition(Vec3(0));
        if (copies && group)
            item->GetComponent<Toggle>()->setGroup(group);
        m_Children.push_back(item);
    }
}

void ScrollView::AddScrollRect(GameObject& space) {
    // As the last sibling the area lies in front of the others and takes their clicks, which is
    // why PassClicksOn hands them on.
    space.setSiblingIndex(space.parent()->childCount() - 1);
    scrollRect = space.AddComponent<ScrollRect>();
    scrollRect->setContent(m_Layout->rectTransform());
    // Only the list's own axis scrolls.
    scrollRect->SetAxes(axis() == AXIS_X, axis() == AXIS_Y);
    scrollRect->setElasticity(elasticity);
    scrollRect->setDecelerationRate(decelerationRate);
    scrollRect->setScrollSensitivity(m_ScrollSensitivity);
    scrollRect->SetScrollbar(axis(), m_Scrollbar);
}

// Build calls this only for a list without spacing or padding, so the item length alone is the
// step between items.
void ScrollView::AddFitters(const GameObject& space, float itemLength) {
    m_Layout->AddComponent<SizeFitter>()->SetAxes(axis() == AXIS_X, axis() == AXIS_Y);
    // The list fitter knows only heights: it would push a row out of sight, with nothing to bring it back.
    if (axis() == AXIS_X)
        return;
    // From here on the list is vertical, so the lengths are heights. Fractions are dropped: 120.7
    // becomes 120.
    const Ref<ContentSizeFitter> fitter = Make<ContentSizeFitter>();
    fitter->minSize = TruncateToInt(space.rectTransform()->size().y);
    fitter->childSize = TruncateToInt(itemLength);
    fitter->gap = TruncateToInt(m_Spacing);
    m_Layout->Attach(fitter);
}

// The handlers are registered under this action, which is the key that TearDown removes them by.
// ScrollToIdx has no effect until onScrollTo is connected here.
void ScrollView::Listen(GameObject& space) {
    scrollRect->onValueChanged.Add(this, [this](Vec2 value) { OnValueChanged(value); });
    onScrollTo.Add(this, [this](int i, float time) { ScrollTo(i, time); });

    EventTrigger& trigger = *GameUtils::GetOrAddComponent<EventTrigger>(space);
    trigger.On(PointerEventType::BeginDrag).Add(this, [this](const PointerEvent&) { SetDragging(true); });
    trigger.On(PointerEventType::EndDrag).Add(this, [this](const PointerEvent&) { SetDragging(false); });

    // Either button may be missing. Left or up raises the content's coordinate by a step, and
    // right or down lowers it.
    if (m_BtnSwitchLeftUp)
        m_BtnSwitchLeftUp->onClick.Add(this, [this] { Page(false); });
    if (m_BtnSwitchRightDown)
        m_BtnSwitchRightDown->onClick.Add(this, [this] { Page(true); });
}

} // namespace QuilloTools::Actions

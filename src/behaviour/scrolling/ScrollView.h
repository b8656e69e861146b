#pragma once

#include "behaviour/Action.h"
#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
class AudioClip;
class Button;
class Scrollbar;
class ScrollRect;
} // namespace Engine

namespace QuilloTools {
class IVariable;
}

namespace QuilloTools::Actions {

enum class ContentType { Prefabs, SceneObjects };
enum class ScrollDirection { Horizontal, Vertical };

/// Builds a scrolling list in a given area, of copies of a template or of objects that exist. Running it again builds
/// the list anew, once the old one is gone.
///
/// In align mode the list snaps to an item, reports the one in the middle and scales the items by their distance from
/// it. Indices then count from the left or from the bottom, and assume a padding of one item at each end.
class ScrollView : public Action {
public:
    /// Units a second below which a fling is snapped, and the snap's length and shape.
    static constexpr float speedThreshold = 200;
    static constexpr float moveBackTime = 0.4f;
    static constexpr Ease stopCurve = Ease::InExpo;
    /// Units a second of a page move.
    static constexpr float moveSpeed = 1200;
    static constexpr Ease moveCurve = Ease::Linear;
    static constexpr float elasticity = 0.1f;
    static constexpr float decelerationRate = 0.135f;

    static void Describe(TypeBuilder<ScrollView>& type);

    void Execute() override;

    /// Brings an item to the middle. With no time it moves at once, and the tween returned is dead.
    Tween ScrollToIdx(int i, float time);

    Handle<ScrollRect> scrollRect;
    /// The item in the middle; -1 until the list has reported one.
    int index = -1;

    Signal<int> onIndexChanged;
    Signal<Vec2> onValueChanged;
    Signal<int, float> onScrollTo;

private:
    // Building, in ScrollView.cpp.
    void TearDown();
    void Build();
    void MakeContent(GameObject& space, Vec2 itemSize, int count);
    void PassClicksOn(GameObject& space);
    void AddLayout();
    void AddItems(int count);
    void AddScrollRect(GameObject& space);
    void AddFitters(const GameObject& space, float itemLength);
    void Listen(GameObject& space);

    // Moving, in ScrollViewMovement.cpp.
    void OnValueChanged(Vec2 value);
    void ReportIndex();
    void SnapWhenSlow();
    void ScaleItems() const;
    void SetDragging(bool isDragging);
    void Page(bool isRightBottom);
    void ScrollTo(int i, float time);
    Tween MoveContent(float coordinate, float time) const;
    /// The resting place that lies `steps` items beyond the nearest one.
    float Stop(float steps) const;
    float coordinate() const;
    void setCoordinate(float coordinate) const;
    float length() const;

    Axis axis() const { return m_Direction == ScrollDirection::Vertical ? AXIS_Y : AXIS_X; }
    float padding() const { return axis() == AXIS_X ? m_Padding.x + m_Padding.y : m_Padding.z + m_Padding.w; }

    Ref<IVariable> m_ScrollSpace;
    ContentType m_ContentType = ContentType::Prefabs;
    Handle<GameObject> m_Prefab;
    Ref<IVariable> m_Count;
    std::vector<Handle<GameObject>> m_SceneObjects;
    ScrollDirection m_Direction = ScrollDirection::Horizontal;
    Handle<Scrollbar> m_Scrollbar;
    float m_ScrollSensitivity = 80;
    /// Left, right, top and bottom.
    Vec4 m_Padding{0};
    float m_Spacing = 0;
    Alignment m_ChildAlignment = Alignment::UpperLeft;
    bool m_ChildControlWidth = false;
    bool m_ChildControlHeight = false;
    bool m_ChildForceExpandWidth = false;
    bool m_ChildForceExpandHeight = false;
    bool m_IsAlign = false;
    float m_MidPosition = 0;
    /// An item's scale at `m_ScaleRange` from the middle and beyond, and in the middle.
    Vec2 m_ScaleRate{1};
    float m_ScaleRange = 0;
    Handle<Button> m_BtnSwitchLeftUp;
    Handle<Button> m_BtnSwitchRightDown;
    Ref<AudioClip> m_AudioClip;

    Handle<GameObject> m_Layout;
    std::vector<Handle<GameObject>> m_Children;
    TaskHandle m_PendingBuild;
    /// From one item to the next.
    float m_SingleSize = 0;
    /// Half of that for an even count, whose middle lies between two items.
    float m_Extra = 0;
    bool m_IsDragging = false;
    /// A fling is snapped once.
    bool m_HasSnapped = false;
    Tween m_ScrollTwner;
    Tween m_PageTwner;
    Tween m_ToTwner;
};

} // namespace QuilloTools::Actions

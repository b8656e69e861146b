#pragma once

#include "behaviour/Event.h"

namespace Engine {
class Animator;
}

namespace QuilloTools {
class CarouselScrollView;
class VariableBehaviour;
} // namespace QuilloTools

// Each of these hands its actions an index, in the literal of the `VariableBehaviour` on its object.

namespace QuilloTools::Events {

/// A cell of a carousel. Its actions fill it for the item that it is to show.
class OnCarouselScrollViewCellUpdate : public Event {
public:
    void Init();
    void UpdateData(int dataInd);
    /// Holds the cell's animator at that normalised time of the state.
    void UpdatePosition(int animHash, float position);

    void SetVisible(bool visible) { gameObject().SetActive(visible); }
    bool GetVisible() const { return gameObject().activeSelf(); }
    /// -1 for a cell without its variable.
    int GetDataIndex() const;
    /// The normalised time last played.
    float animPos() const { return m_AnimPos; }

    bool isInViewport = false;

private:
    Handle<Animator> m_Animator;
    Handle<VariableBehaviour> m_Variables;
    float m_AnimPos = 0;
};

/// Fires whenever another item of its `target` is the nearest.
class OnCarouselScrollViewSelectItem : public Event {
public:
    static void Describe(TypeBuilder<OnCarouselScrollViewSelectItem>& type);

protected:
    void OnEnter() override;
    virtual Signal<int>& SignalOf(CarouselScrollView& carousel) const;

private:
    Handle<CarouselScrollView> m_Target;
    Handle<VariableBehaviour> m_Variables;
};

/// Fires when its `target` comes to rest on another item.
class OnCarouselScrollViewFinalSelectItem : public OnCarouselScrollViewSelectItem {
protected:
    Signal<int>& SignalOf(CarouselScrollView& carousel) const override;
};

} // namespace QuilloTools::Events

/*
 * Turns the touches of a frame into positions by phase and fires a trigger for each one it
 * records. The first sample of a frame in a running game clears the old positions and the judge's
 * state, then records and fires; a later sample in the same frame records without firing. The
 * handler registered in OnStart passes each trigger on to the custom listeners. The judge's layout
 * setting decides which coordinate is stored, which rows are used and which half of the screen
 * means jump or punch, so these must agree.
 */
#include "charts/timeline/TouchScript.h"

#include <algorithm>

#include "battle/judge/GameTouchPlay.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace GameLogic {
namespace {

using namespace GameGlobal;

/// The top right corner belongs to the pause button.
bool IsInPauseCorner(Vec2 position) {
    // The corner is 180 wide and 100 high in screen units: on a 1920 by 1080 screen it holds
    // positions with x over 1740 and y over 980.
    const Screen& screen = Service<Screen>();
    return position.x > static_cast<float>(screen.width() - 180) &&
           position.y > static_cast<float>(screen.height() - 100);
}

unsigned TriggerOf(TouchPhase phase) {
    if (phase == TouchPhase::Began)
        return ZRUL_EVENT_TOUCH_BEGAN;
    // A finger that rests counts as moved here, as it does in RowIndex.
    return phase == TouchPhase::Ended ? ZRUL_EVENT_TOUCH_ENDED : ZRUL_EVENT_TOUCH_MOVED;
}

} // namespace

void TouchScript::OnStart() {
    for (const unsigned id : {ZRUL_EVENT_TOUCH_BEGAN, ZRUL_EVENT_TOUCH_ENDED, ZRUL_EVENT_TOUCH_MOVED})
        GTrigger::RegEvent(id)->Trigger.Add(this, [this](unsigned triggerId, TriggerArgs) { TouchTrigger(triggerId); });
}

void TouchScript::TouchEventPhase() {
    // This has to come before the loop, since it may wipe the rows that Record fills.
    const bool firesTriggers = BeginSample();
    const std::vector<Touch>& touches = Service<Input>().touches();
    for (std::size_t place = 0; place < std::min(touches.size(), MOST_TOUCHES); ++place) {
        const Touch touch = touches[place];
        if (IsInPauseCorner(touch.position))
            return;
        if (touch.phase == TouchPhase::Canceled)
            continue;
        Record(touch, place);
        if (firesTriggers)
            GTrigger::FireEvent(TriggerOf(touch.phase));
    }
}

bool TouchScript::BeginSample() {
    if (m_FrameCount == Time::frameCount())
        return false;
    // The frame is noted even outside a game, where touches are recorded but fire nothing.
    m_FrameCount = Time::frameCount();
    if (!StageBattleComponent::instance().isInGame)
        return false;
    Reset();
    gGameTouchPlay()->Reset();
    return true;
}

void TouchScript::Record(const Touch& touch, std::size_t place) {
    if (touch.phase == TouchPhase::Ended)
        ResetEndTouch();
    else if (touch.phase == TouchPhase::Began && place == 0)
        ResetBeganTouch();
    m_Touchs[RowIndex(touch.phase)][place] = gGameTouchPlay()->isLeftRight ? touch.position.x : touch.position.y;
    // OfferPressToHeads later looks up the slots at this time, so it is taken when the touch is
    // recorded.
    tickTime = StageBattleComponent::instance().timeFromMusicStart();
}

void TouchScript::TouchTrigger(unsigned triggerId) {
    // The argument lives on this stack frame, so a listener may use it during the call but must
    // not keep it.
    const TriggerArg argument = triggerId;
    // Counting by index allows a listener to add another one while the loop runs; an iterator
    // could become invalid.
    for (std::size_t i = 0; i < m_CustomEvent.size(); ++i)
        GTrigger::FireEvent(m_CustomEvent[i]->id, TriggerArgs(&argument, 1));
}

void TouchScript::AddCustomEvent(const Ref<EventTrigger>& listener) {
    if (listener && std::ranges::find(m_CustomEvent, listener) == m_CustomEvent.end())
        m_CustomEvent.push_back(listener);
}

void TouchScript::RemoveCustomEvent(const Ref<EventTrigger>& listener) {
    std::erase(m_CustomEvent, listener);
}

void TouchScript::Reset() {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
        m_Touchs[RowIndex(phase)] = {};
}

void TouchScript::ResetBeganTouch() {
    gGameTouchPlay()->isPunchBegan = false;
    gGameTouchPlay()->isJumpBegan = false;
    m_Touchs[RowIndex(TouchPhase::Began)] = {};
}

void TouchScript::ResetEndTouch() {
    gGameTouchPlay()->isPunchEnded = false;
    gGameTouchPlay()->isJumpEnded = false;
    m_Touchs[RowIndex(TouchPhase::Ended)] = {};
}

bool TouchScript::IsJumpTouch(TouchPhase phase) const {
    return HasTouchInHalf(phase, gGameTouchPlay()->isLeftRight);
}

bool TouchScript::IsPunchTouch(TouchPhase phase) const {
    return HasTouchInHalf(phase, !gGameTouchPlay()->isLeftRight);
}

bool TouchScript::HasTouchInHalf(TouchPhase phase, bool isLowHalf) const {
    const GameTouchPlay& judge = *gGameTouchPlay();
    const auto middle = static_cast<float>(judge.isLeftRight ? judge.widthMid() : judge.heightMid());
    // A stored 0 means an empty place. The middle itself belongs to the low half: with a middle of
    // 960, 960 is low and 961 is high. Low is left for jump in one layout and bottom for punch in
    // the other.
    return std::ranges::any_of(m_Touchs[RowIndex(phase)],
                               [&](float place) { return place > 0 && (place <= middle) == isLowHalf; });
}

std::size_t TouchScript::RowIndex(TouchPhase phase) {
    // Each layout has three rows, for began, moved and ended. A moved touch goes to row 1 with
    // left and right halves, and to row 4 with upper and lower ones.
    const std::size_t firstRow = gGameTouchPlay()->isLeftRight ? 0 : 3;
    if (phase == TouchPhase::Began)
        return firstRow;
    return firstRow + (phase == TouchPhase::Moved || phase == TouchPhase::Stationary ? 1 : 2);
}

} // namespace GameLogic

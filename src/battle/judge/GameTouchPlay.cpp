// From touches to presses: the phase flags, doubles and the lane locks.

#include "battle/judge/GameTouchPlay.h"

#include <cmath>

#include "actors/character/GirlManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/timeline/GTrigger.h"
#include "charts/timeline/TouchScript.h"
#include "engine/platform/Screen.h"
#include "foundation/data/DataManager.h"
#include "runtime/config/ConstanceManager.h"

namespace GameLogic {

namespace {

/// Seconds within which presses on the two lanes make a double.
constexpr float DOUBLE_WINDOW = 0.22f;

// Under auto-play the sampler must not get through, since it would overwrite the phase flags that
// auto-play sets itself.
bool TakesTouches() {
    const StageBattleComponent& stage = StageBattleComponent::instance();
    return stage.isInGame && !stage.isDead && !GirlManager::instance().isCommingOut && !stage.IsAutoPlay();
}

} // namespace

GameTouchPlay::GameTouchPlay() : m_PressHardTime(ConstanceManager::instance().GetDecimal("attackHardTime")) {}

void GameTouchPlay::Init() {
    // The tutorial uses the left and right halves whatever the account's setting says.
    isLeftRight = StageBattleComponent::instance().isTutorial() || PlayerData::Get<bool>("Account/IsLeftRight");
    OpenLanes();
    m_DoubleHardTime = DOUBLE_WINDOW;

    const Ref<EventTrigger> touches = GTrigger::Renew(GameGlobal::MUSIC_TOUCH_EVENT);
    GameGlobal::gTouch()->AddCustomEvent(touches);
    touches->Trigger.Add(this, [this](unsigned, TriggerArgs args) { TouchTrigger(std::get<unsigned>(args[0])); });
}

// Leaves isDoubleBegan alone; TouchTrigger clears that with each event it takes.
void GameTouchPlay::Reset() {
    isPunchBegan = isPunchStay = isPunchEnded = false;
    isJumpBegan = isJumpStay = isJumpEnded = false;
}

int GameTouchPlay::widthMid() const {
    return Service<Screen>().width() / 2;
}

int GameTouchPlay::heightMid() const {
    return Service<Screen>().height() / 2;
}

void GameTouchPlay::TouchTrigger(unsigned touchId) {
    if (!TakesTouches())
        return;

    const TouchScript& sampler = *GameGlobal::gTouch();
    // All six flags are refreshed whichever event came, because the phasers below read them rather
    // than the touch id.
    isPunchBegan = sampler.IsPunchTouch(TouchPhase::Began);
    isPunchStay = sampler.IsPunchTouch(TouchPhase::Moved);
    isPunchEnded = sampler.IsPunchTouch(TouchPhase::Ended);
    isJumpBegan = sampler.IsJumpTouch(TouchPhase::Began);
    isJumpStay = sampler.IsJumpTouch(TouchPhase::Moved);
    isJumpEnded = sampler.IsJumpTouch(TouchPhase::Ended);
    isDoubleBegan = false;

    if (touchId == GameGlobal::ZRUL_EVENT_TOUCH_BEGAN)
        BeginTouchPhaser();
    else if (touchId == GameGlobal::ZRUL_EVENT_TOUCH_MOVED)
        MoveTouchPhaser();
    else if (touchId == GameGlobal::ZRUL_EVENT_TOUCH_ENDED)
        EndTouchPhaser();
}

void GameTouchPlay::BeginTouchPhaser() {
    // One open lane is enough to let the event through.
    const bool isOnOpenLane = (isPunchBegan && m_PunchHardTime.IsOpen()) || (isJumpBegan && m_JumpHardTime.IsOpen());
    if (!isOnOpenLane)
        return;
    if (isPunchBegan)
        StampPress(m_PunchBeganTime, m_JumpBeganTime);
    if (isJumpBegan)
        StampPress(m_JumpBeganTime, m_PunchBeganTime);
    TouchActionResult(TouchAction::SinglePress);
}

// `ownTime` refers to the lane's member while `otherTime` is a copy. If both lanes begin in one
// event, the second stamp finds the first at the same time, a gap of 0, and makes the double.
void GameTouchPlay::StampPress(float& ownTime, float otherTime) {
    ownTime = GameGlobal::gTouch()->tickTime;
    // Presses at 10.00 and 10.15 are 0.15 apart and make a double; at 10.00 and 10.30 they do not.
    // The test above 0 rules out both the -1 of a forgotten press and the initial 0.
    if (otherTime > 0 && std::abs(ownTime - otherTime) < m_DoubleHardTime) {
        // Clears both times, the one just stamped included, so a third press cannot pair with
        // either of these two.
        MissDoubleHardTime();
        isDoubleBegan = true;
    }
}

void GameTouchPlay::TimeStep() {
    m_PunchHardTime.Step();
    m_JumpHardTime.Step();
}

void GameTouchPlay::MissHardTime() {
    MissDoubleHardTime();
    // A lane without a new touch keeps its lock as it was, so a press on one lane does not hold up
    // the other.
    if (isPunchBegan)
        m_PunchHardTime.Shut(m_PressHardTime);
    if (isJumpBegan)
        m_JumpHardTime.Shut(m_PressHardTime);
}

void GameTouchPlay::MissDoubleHardTime() {
    m_PunchBeganTime = -1;
    m_JumpBeganTime = -1;
}

void GameTouchPlay::DisMissHardTime() {
    // Init calls OpenLanes directly, so a battle starts with open lanes even under auto-play.
    if (!BattleProperty::instance().isAutoPlay)
        OpenLanes();
}

void GameTouchPlay::OpenLanes() {
    m_PunchHardTime.Open();
    m_JumpHardTime.Open();
}

} // namespace GameLogic

#pragma once

#include <vector>

#include "battle/judge/JudgeIndex.h"
#include "battle/judge/LaneLock.h"
#include "engine/core/Object.h"

namespace GameLogic {

/// The judge of one battle. It turns the sampled touches into presses on the two lanes, looks each press up in the
/// judge index, and hands the notes that it strikes on to the tally, the attack display, the combo and the score.
///
/// The lanes are named after the runner's moves: punch is the ground lane, jump the air lane.
class GameTouchPlay : public Object {
public:
    static constexpr unsigned comboShowMin = 5;

    GameTouchPlay();

    /// Reads the player's layout, opens the lanes and subscribes to the touch sampler.
    void Init();
    /// Clears the six phase flags.
    void Reset();

    // Touches. Auto-play sets the phase flags itself and calls the three phasers.

    /// One event of the sampler: `touchId` is the trigger of a touch that began, is held or ended.
    void TouchTrigger(unsigned touchId);
    void BeginTouchPhaser();
    /// Draws the held long presses up to the present.
    void MoveTouchPhaser() const;
    /// Finishes the long press of a lane that was let go.
    void EndTouchPhaser() const;

    // Results.

    /// Judges a press at the sampler's `tickTime` on the lanes that began.
    void TouchActionResult(TouchAction actionType);
    /// Applies a result to a note. The first note of a double is stored and shown; the second scores for both.
    void TouchResult(int idx, JudgeResult resultCode, TouchAction actionType = TouchAction::SinglePress,
                     bool isSkill = false);
    void ShowPlayResult(int idx, TouchAction actionType, JudgeResult resultCode) const;
    void PlayComboPhaser(const MusicData& md, JudgeResult resultCode, bool isDouble) const;
    /// Whether the present hit on that note is in the air. On the boss, the press decides.
    static bool IsStruckInAir(const MusicData& md);
    /// Whether the chart has a record at `idx`.
    bool IsPlayEmpty(int idx) const;

    // Lane locks.

    /// Once per fixed step.
    void TimeStep();
    /// Shuts the lanes that began in this event.
    void MissHardTime();
    /// Forgets the last presses, so that the next one makes no double with them.
    void MissDoubleHardTime();
    /// Opens both lanes, unless auto-play is on.
    void DisMissHardTime();

    /// The middle of the screen in pixels. It follows the window, which can be resized during a battle.
    int widthMid() const;
    int heightMid() const;

    /// The lanes are the left and right halves of the screen, rather than the upper and lower.
    bool isLeftRight = true;

    // What the fingers do in the present touch event.
    bool isPunchBegan = false;
    bool isJumpBegan = false;
    bool isPunchStay = false;
    bool isJumpStay = false;
    bool isPunchEnded = false;
    bool isJumpEnded = false;
    /// Both lanes began within the double window.
    bool isDoubleBegan = false;

    /// The last judged press took a note with that lane's touch.
    bool hasReactAir = false;
    bool hasReactGround = false;

private:
    /// What one press has made of the slots of its millisecond.
    struct Press {
        struct Strike {
            const TimeNodeOrder* slot;
            JudgeResult result;
        };

        void Clear();
        void Take(TimeNodeOrder& slot, JudgeResult result);

        std::vector<Strike> strikes;
        /// Something answered the press, so it is not an empty one.
        bool isHandled = false;
        bool isBesideBlock = false;
    };

    void StampPress(float& ownTime, float otherTime);
    /// False when the slot names no note of the chart, which ends the press.
    bool VisitSlot(TimeNodeOrder& slot, TouchAction actionType);
    void VisitMultiHit(TimeNodeOrder& slot, TouchAction actionType);
    void VisitSingleNote(TimeNodeOrder& slot);
    void CheckLaneChange(const TimeNodeOrder& struck) const;
    void PressEmpty(TouchAction actionType);
    void OpenLanes();
    void OpenLanesNextFrame();

    /// Kept between presses so that a press allocates nothing.
    Press m_Press;

    float m_DoubleHardTime = 0;
    // Music time of each lane's last press; -1 for none.
    float m_PunchBeganTime = 0;
    float m_JumpBeganTime = 0;

    const Decimal m_PressHardTime;
    LaneLock m_PunchHardTime;
    LaneLock m_JumpHardTime;
};

} // namespace GameLogic

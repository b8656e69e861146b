#pragma once

#include <vector>

#include "actors/notes/BaseEnemyObjectController.h"

namespace GameLogic {

class SpineActionController;
struct TimeNodeOrder;

/// One node of a long press: its head, one of the body nodes that follow every 0.1 s, or its end. Each node checks the
/// finger as its time comes, and the first to find it gone fails the whole press. The head's object carries the bar.
class LongPressController : public BaseEnemyObjectController {
public:
    /// The head of the lane's current press; -1 for none.
    static int GetIdx(bool isAir);
    /// Its bar; none when there is no press.
    static Handle<SpineActionController> GetSac(bool isAir);

    void Init() override;
    /// A press fails through `LongPressHurt`, not as a missed note.
    bool ControllerMissCheck(int, Decimal) override { return true; }
    bool OnControllerMiss(int) override { return true; }

    /// The clock passes one of this node's judge slots.
    void OnControllerHit(const TimeNodeOrder& tno);
    /// The lane was let go within the window of this end node.
    void TouchEndResult(const TimeNodeOrder& tno);
    /// Fails the press: the combo is lost, but no hit points.
    void LongPressHurt();
    /// Called on the end node once the clock has passed its window. No node of the press but its head takes a slot
    /// after that, so the others are switched off; the head goes with its bar. Held on, a song's presses would add to
    /// the work of every frame until its end.
    void LeaveStage() const;

    /// Neither its success nor its failure has been applied yet.
    bool isActive = true;
    /// Its press has already made the runner stumble.
    bool isHurt = false;
    bool isOnAir = false;

private:
    void Succeed(const TimeNodeOrder& tno);
    void Stumble(int head, const std::vector<Handle<LongPressController>>& nodes);
};

} // namespace GameLogic

#pragma once

#include "actors/notes/BaseEnemyObjectController.h"
#include "engine/core/Service.h"

namespace GameLogic {

struct TimeNodeOrder;

/// A note that hangs before the runner while the player keeps tapping; with a boss action, the boss plays its part.
/// It is a Perfect with enough hits, a Great with fewer, and a miss with too few.
class MultHitEnemyController : public NormalEnemyController {
public:
    /// What the judge and the HUD know of multi-hits. Every battle starts with a fresh one.
    struct Shared {
        /// Of the multi-hit in progress; 0 when there is none.
        int hitCount = 0;
        /// One has just ended, and the runner is still on her way down.
        bool isMulHitEnding = false;
        /// One has just ended: the player's surplus taps make no empty swings.
        bool isBanEmptyAction = false;
    };

    static Shared& shared() { return Service<Shared>(); }

    void Init() override;
    bool ControllerMissCheck(int idx, Decimal currentTick) override;
    void OnControllerStart() override;
    bool OnControllerMiss(int idx) override;
    /// One hit.
    void OnControllerAttacked(JudgeResult result, bool isDeaded) override;

    /// The clock passes one of its hold slots.
    void OnControllerTick(const TimeNodeOrder& tno);
    /// `isTotal` is a Perfect. Without `resulted` the note just leaves, with no result of its own.
    void Succuess(bool isTotal, bool resulted);
    void Fail();
    void InvokeHitEnd();

    /// It is finished, one way or the other.
    bool isDead() const { return m_IsFlyAway; }
    /// Further hits score nothing.
    bool isOver() const { return m_MulHitHighThreshold < m_HitCount; }

private:
    bool isBoss() const { return m_MusicData.noteData.hasBossAction(); }
    void ShowHit();
    void CountHit();
    void ResolveAtLastSlot();
    void Finish(JudgeResult result);
    /// Plays `stays` on the boss, or `leaves` when this is the multi-hit that drives it off.
    void PlayOnBoss(std::string_view stays, std::string_view leaves) const;

    bool m_IsFlyAway = false;
    bool m_HasLastSlotPassed = false;
    int m_HitCount = 0;
    float m_AtkTime = 0;           ///< Music time of the last hit.
    int m_MulHitLowThreshold = 0;  ///< Fewer hits fail.
    int m_MulHitMidThreshold = 0;  ///< A Perfect at the end.
    int m_MulHitHighThreshold = 0; ///< A Perfect at once.
};

} // namespace GameLogic

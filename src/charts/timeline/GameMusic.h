#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "charts/timeline/FixUpdateTimer.h"

namespace GameLogic {

struct TimeNodeOrder;

/// The note timeline of one battle. It checks each note for a miss just after its late window, and in every slot it
/// does what depends on time alone: skills that act over time, long presses, items, multi-hits, blocks, auto-play and
/// the end of the stage.
class GameMusic : public Object {
public:
    static constexpr int A_PERFECT_RANGE_INDEX = 0;
    static constexpr int A_GREAT_RANGE_INDEX = 1;
    static constexpr int B_PERFECT_RANGE_INDEX = 2;
    static constexpr int B_GREAT_RANGE_INDEX = 3;

    static constexpr int NODE_IS_NOT_A_BOSS = 0;
    static constexpr int NODE_IS_BOSS_BODY_ATTACK = 1;
    static constexpr int NODE_IS_BOSS_THROW_ATTACK = 2;

    static constexpr std::string_view DEFAULT_ANIMATION = "AttackTargetObject/EnemyNormal";

    void SetTimer(Ref<FixUpdateTimer> timer) { objTimer = std::move(timer); }
    void SetStepTimer(Ref<FixUpdateTimer> timer) { stepTimer = std::move(timer); }
    void SetSceneObjTimer(Ref<FixUpdateTimer> timer) { sceneObjTimer = std::move(timer); }

    /// Registers the triggers, has the note list rebuilt and files the timers, which then wait for `Run`.
    void LoadMusicDataByFileName(const std::string& audioName);
    void InitEventTrigger();
    void Reset();
    void InitData();
    void ResetMusicData();
    void InitTimer(Decimal total);

    void Run();
    void Stop();
    bool IsRunning() const { return objTimer && objTimer->IsRunning(); }
    Decimal GetMusicPassTick() const { return objTimer ? objTimer->GetPassTick() : 0; }

    /// Once a fixed step: counts the lane locks down and rolls every timer to the clock.
    void GameMusicFixTimerUpdate();

    Decimal GetEndHardTime() const { return m_EndHardTime; }
    void SetEndHardTime(Decimal seconds) { m_EndHardTime = seconds; }

    /// The next note that is spawned at that tick and has not been yet; -1 when there is none.
    int GetMusicIndexByGenTick(Decimal genTick) const;
    /// 0 and `DEFAULT_ANIMATION` outside the note list.
    int GetNodeIdByIdx(int idx) const;
    std::string GetNodeAnimation(int idx) const;

    Ref<FixUpdateTimer> objTimer; ///< The miss checks.
    Ref<FixUpdateTimer> stepTimer;
    Ref<FixUpdateTimer> sceneObjTimer; ///< Started and stopped with the others, but never set up.

private:
    using Slots = std::span<TimeNodeOrder>;

    // GameMusic.cpp
    void FileMissChecks(Decimal total);
    void TimerTrigger(Decimal tick);
    void EndStage();

    // GameMusicStep.cpp
    void TimerStepTrigger(Decimal ts);
    void StepSlots(Slots slots, Decimal ts);
    void StepLongPress(TimeNodeOrder& slot);
    void OfferPressToHeads();

    // GameMusicAutoPlay.cpp
    void InitAutoPlay();
    void AutoPlay(Slots slots, Decimal ts);
    bool AutoPlayNote(const TimeNodeOrder& slot, float now);
    void AutoPlayMulHit(const TimeNodeOrder& slot, float now);

    Decimal m_EndHardTime = -1;
    std::vector<std::vector<int>> m_MissMap; ///< The notes to check, by slot.
    int m_TnoIdx = -1;                       ///< The long-press node that the step saw last.
    int m_CurTnoIndex = -1;                  ///< The note that the step saw last.
    float m_MulHitTime = 0;                  ///< The last automatic strike at a multi-hit.
    float m_MulHitHardTime = 0;              ///< The least time between two of them.
    std::vector<float> m_DownHitTime;        ///< When the auto-player brings the character down; ascending.
};

} // namespace GameLogic

/*
 * Drives the battle from its timers. Loading registers the trigger handlers, resets the stage and
 * files a check at the close of each note's late window; `Run` then starts the timers. Each update
 * handles touches first and rolls the timers next, which fires the triggers that lead back into
 * this class. `m_MissMap` ties the two ends together: it holds note indices by slot, on the same
 * grid as the object timer. The stage ends here once the step timer has run out.
 */
#include "charts/timeline/GameMusic.h"

#include <algorithm>

#include "battle/judge/GameMissPlay.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GTrigger.h"
#include "runtime/config/ConstanceManager.h"

// Setting up and running the timers, and the miss checks.

namespace GameLogic {
namespace {

using namespace GameGlobal;

/// When a note's late window closes.
Decimal MissTimeOf(const MusicData& note) {
    // With a tick of 10.00 and right windows of 0.05 and 0.08, a note closes at 10.13, but a block
    // closes at 10.05.
    const Decimal perfectEnd = note.tick + note.noteData.right_perfect_range;
    return note.noteData.type == NODE_TYPE_BLOCK ? perfectEnd : perfectEnd + note.noteData.right_great_range;
}

/// Long presses and blocks are missed in the step instead.
bool HasMissCheck(const MusicData& note) {
    return note.noteData.type != NODE_TYPE_NONE && note.noteData.type != NODE_TYPE_BLOCK && !note.isLongPressType();
}

/// Acts on the timers in order, as far as the first that is missing.
void ForEachTimer(const GameMusic& music, std::string_view verb, void (FixUpdateTimer::*act)()) {
    const std::pair<FixUpdateTimer*, std::string_view> timers[] = {
        {music.objTimer.get(), "timer"},
        {music.stepTimer.get(), "step timer"},
        {music.sceneObjTimer.get(), "scene obj timer"},
    };
    for (const auto& [timer, name] : timers) {
        if (!timer)
            return Log::Info("{} music with a null {}.", verb, name);
        (timer->*act)();
    }
}

} // namespace

void GameMusic::LoadMusicDataByFileName(const std::string& audioName) {
    InitEventTrigger();
    Reset();
    Log::Info("Load music {}", audioName);
}

// `Renew` drops the handlers of an earlier load, so loading again does not make one firing call
// these methods twice. The first handler reads a decimal from the front of its arguments, which is
// how `FireEvent` passes a tick.
void GameMusic::InitEventTrigger() {
    GTrigger::Renew(MUSIC_SINGLE_PRESS)->Trigger.Add(this, [this](unsigned, TriggerArgs args) {
        TimerTrigger(std::get<Decimal>(args.front()));
    });
    GTrigger::Renew(MUSIC_STEP_EVENT)->TriggerDecimal.Add(this, [this](unsigned, Decimal ts) { TimerStepTrigger(ts); });
}

void GameMusic::Reset() {
    m_TnoIdx = -1;
    m_CurTnoIndex = -1;
    gGameMissPlay()->Init();
    gGameTouchPlay()->Init();
    // Has the stage reset before `InitTimer` reads its note list and end time.
    InitData();
    InitTimer(DEFAULT_MUSIC_LEN);
    InitAutoPlay();
}

void GameMusic::InitData() {
    m_EndHardTime = -1;
    ResetMusicData();
}

void GameMusic::ResetMusicData() {
    StageBattleComponent::instance().ResetAll();
}

void GameMusic::InitTimer(Decimal total) {
    if (!objTimer)
        return Log::Info("Load music with null timer, before LoadMusicDataByFileName, call method SetTimer.");
    // `Init` keeps filed events, so those of the previous song have to be cleared first.
    objTimer->ClearTickEvent();
    objTimer->Init(total, FixUpdateTimer::TIMER_TYPE_EVENT_ARRAY);
    // Comes after `Init`, because the timer discards slots that lie outside the length set there.
    FileMissChecks(total);

    if (!stepTimer)
        return Log::Info("Load music with null step timer, before LoadMusicDataByFileName, call method SetStepTimer.");
    stepTimer->ClearTickEvent();
    stepTimer->Init(total + DEFAULT_END_CD + StageBattleComponent::instance().GetEndTimePlus(),
                    FixUpdateTimer::TIMER_TYPE_STEP_ARRAY);
    // The tick matters little here: a step timer fires this id in every slot.
    stepTimer->AddTickEvent(0, MUSIC_STEP_EVENT);
    // Turns a rate into an interval: a constant of 10 gives 0.1.
    m_MulHitHardTime = 1.0f / ConstanceManager::instance().GetFloat("mulHitAutoThreshold");
}

void GameMusic::FileMissChecks(Decimal total) {
    m_MissMap.clear();
    for (const MusicData& note : StageBattleComponent::instance().GetMusicData()) {
        const Decimal missTime = MissTimeOf(note);
        if (!HasMissCheck(note) || missTime < 0 || missTime > total)
            continue;
        // Rounded up so that the check does not come before the window has closed: 10.123 seconds
        // becomes slot 1013, which is 10.13.
        const int slot = (missTime * FixUpdateTimer::precision).Ceiling().ToInt();
        if (slot >= std::ssize(m_MissMap))
            m_MissMap.resize(slot + 1);
        // One firing checks all the notes of its slot.
        if (m_MissMap[slot].empty())
            objTimer->AddTickEvent(slot * FixUpdateTimer::dInterval, MUSIC_SINGLE_PRESS);
        m_MissMap[slot].push_back(note.objId);
    }
}

void GameMusic::Run() {
    ForEachTimer(*this, "Run", &FixUpdateTimer::Run);
}

void GameMusic::Stop() {
    ForEachTimer(*this, "Stop", &FixUpdateTimer::Cancel);
}

void GameMusic::GameMusicFixTimerUpdate() {
    // Touches are handled before the roll, so the miss checks of a frame come after its input.
    gGameTouchPlay()->TimeStep();
    OfferPressToHeads();
    FixUpdateTimer::RollTimer();
    // A song that outlasts the timeline ends with it.
    if (stepTimer && stepTimer->hasRunOut() && !StageBattleComponent::instance().isDead)
        EndStage();
}

void GameMusic::EndStage() {
    StageBattleComponent& stage = StageBattleComponent::instance();
    // The step timer still reports having run out on later updates, so this flag keeps the stage
    // from being ended again. It is cleared before `End` for the same reason.
    if (!stage.isInGame)
        return;
    stage.isInGame = false;
    stage.End();
}

void GameMusic::TimerTrigger(Decimal tick) {
    // Undoes the multiplication by `dInterval` and recovers the index under which the notes were
    // filed.
    const int slot = FixUpdateTimer::SlotOf(tick);
    if (BattleProperty::instance().isAutoPlay || slot < 0 || slot >= std::ssize(m_MissMap))
        return;
    // The actual music time, not the slot's: after a slow frame, several slots are checked with
    // about the same later time.
    const Decimal now = Decimal::FromFloat(StageBattleComponent::instance().timeFromMusicStart());
    for (const int idx : m_MissMap[slot])
        gGameMissPlay()->MissCube(idx, now);
}

// Finds the first note not yet spawned whose spawn time is exactly `genTick`, or gives -1. Among
// notes with equal spawn times, the next is found once the current spawn index has moved on.
int GameMusic::GetMusicIndexByGenTick(Decimal genTick) const {
    // Behind the placeholder, the list is in the order of spawning.
    const std::vector<MusicData>& notes = StageBattleComponent::instance().GetMusicData();
    // An index of -1 or 0 starts the search at 1, behind the placeholder; an index of 5 starts it
    // at 6.
    const int firstUnspawned = std::max(BattleEnemyManager::instance().GetCurrentGenIdx(), 0) + 1;
    if (firstUnspawned >= std::ssize(notes))
        return -1;
    const auto found = std::ranges::lower_bound(notes.begin() + firstUnspawned, notes.end(), genTick, std::less(),
                                                &MusicData::showTick);
    return found != notes.end() && found->showTick == genTick ? found->objId : -1;
}

int GameMusic::GetNodeIdByIdx(int idx) const {
    return StageBattleComponent::instance().GetMusicDataByIdx(idx).objId;
}

std::string GameMusic::GetNodeAnimation(int idx) const {
    const std::vector<MusicData>& notes = StageBattleComponent::instance().GetMusicData();
    // An index outside the list gives the default name instead of failing.
    return idx >= 0 && idx < std::ssize(notes) ? notes[idx].noteData.prefab_name : std::string(DEFAULT_ANIMATION);
}

} // namespace GameLogic

/*
 * Works out the boss moves that surround the attacks of a chart. PlanBossNodes builds a
 * BossPlanner for one call; Plan picks out the records with a boss action and compares each with
 * the one before it to decide on entries, wind-ups and put-aways, then adds an exit if the boss is
 * still on stage. Each node is timed from the spawn of a record, its tick less its lead, and from
 * the lengths in BossTiming. Nodes come out in the order of filing, not of time.
 */
#include "charts/notes/BossNodes.h"

#include <algorithm>
#include <optional>

#include "charts/file/iBMSCManager.h"
#include "charts/notes/BossActions.h"
#include "engine/core/Log.h"

namespace GameLogic {
namespace {

using namespace BossActions;

// A missing record reads as NONE, so the first move needs no special case. The view points into
// the record and is good only while that lives.
std::string_view ActionOf(const MusicData* record) {
    return record ? std::string_view(record->noteData.boss_action) : NONE;
}

/// Whether the boss is off the stage after this record, or before any.
bool IsAwayAfter(const MusicData* record) {
    return !record || ActionOf(record) == LEAVE || record->noteData.ibms_id == iBMSCManager::bossMulHit2Value;
}

/// Empty when the action is no shot.
std::string_view PutAwayAfter(std::string_view action) {
    if (IsFirstWeaponShot(action))
        return PUT_AWAY_1;
    return action == SHOT_2 ? PUT_AWAY_2 : "";
}

/// Empty when the action is no shot, or its weapon is in hand.
std::string_view WindUpBetween(std::string_view previous, std::string_view action) {
    // After SHOT_2 a shot of the first weapon needs SWITCH_TO_1, but after an entry it needs
    // DRAW_1. Following DRAW_1 or another shot of that weapon it needs nothing.
    if (IsFirstWeaponShot(action) && !HoldsFirstWeapon(previous))
        return previous == SHOT_2 ? SWITCH_TO_1 : DRAW_1;
    if (action == SHOT_2 && !HoldsSecondWeapon(previous))
        return IsFirstWeaponShot(previous) ? SWITCH_TO_2 : DRAW_2;
    return "";
}

class BossPlanner {
public:
    BossPlanner(std::span<const NoteConfigData> kinds, const BossTiming& boss) : m_Boss(boss) {
        for (const NoteConfigData& kind : kinds) {
            // The map's keys and pointers refer into `kinds`, which must outlive the planner.
            if (kind.scene == boss.scene && kind.hasBossAction())
                m_NodeKinds.emplace(kind.boss_action, &kind);
        }
    }

    std::vector<MusicData> Plan(std::span<const MusicData> records) {
        std::vector<const MusicData*> moves;
        for (const MusicData& record : records) {
            if (record.noteData.hasBossAction())
                moves.push_back(&record);
        }
        if (moves.empty())
            return {};

        // LeadUpTo looks only backwards, so the put-away after the final shot is filed here.
        // MusicConfigReader::Sort breaks ties by position in the list, so a change in the order of
        // these steps can change the notes' ids.
        if (const std::string_view last = PutAwayAfter(ActionOf(moves.back())); !last.empty())
            AddAfter(*moves.back(), last);
        for (std::size_t i = 0; i < moves.size(); ++i)
            LeadUpTo(*moves[i], i > 0 ? moves[i - 1] : nullptr);
        if (!IsAwayAfter(moves.back()))
            AddExit(records);
        // Moves the nodes out, so a planner serves for one plan.
        return std::move(m_Nodes);
    }

private:
    void LeadUpTo(const MusicData& move, const MusicData* previous) {
        const std::string_view action = ActionOf(&move);
        const std::string_view putAway = PutAwayAfter(ActionOf(previous));
        // A shot after a shot needs no put-away, since WindUpBetween covers a change of weapon.
        // Nor is one added if the chart has it as the next move, or if the stage has no kind for
        // it.
        const bool putsAway = !IsShot(action) && action != putAway && m_NodeKinds.contains(putAway);
        if (putsAway)
            AddAfter(*previous, putAway);

        // For a move at tick 10 with a lead of 1.5 the spawn time is 8.5, and a wind-up of 0.6
        // then begins at 7.9.
        const Decimal spawnTime = move.tick - LeadOf(putsAway ? *previous : move);
        const bool enters = IsAwayAfter(previous) && action != ENTER;
        if (enters)
            AddEndingAt(spawnTime, ENTER);

        // An entry that no wind-up follows is filed a second time; the notes' ids count on it.
        const std::string_view windUp = WindUpBetween(ActionOf(previous), action);
        const std::string_view preparation = windUp.empty() && enters ? ENTER : windUp;
        if (m_NodeKinds.contains(preparation))
            AddEndingAt(spawnTime, preparation);
    }

    void AddExit(std::span<const MusicData> records) {
        // `records` can't be empty here, since Plan has already found a move in it. A planned node
        // replaces the record only if it is strictly later.
        const MusicData* latest = &*std::ranges::max_element(records, {}, &MusicData::tick);
        const auto latestNode = std::ranges::max_element(m_Nodes, {}, &MusicData::tick);
        if (latestNode != m_Nodes.end() && latestNode->tick > latest->tick)
            latest = &*latestNode;

        Decimal time = latest->tick;
        if (latest->noteData.hasBossAction()) {
            const std::string_view action = ActionOf(latest);
            const auto duration =
                DurationIn(m_Boss.actions.contains(action) ? m_Boss.actions : m_Boss.animations, action);
            if (!duration)
                return;
            // From the tick to the end of the action: tick 20, lead 0.5 and duration 1.2 give
            // 20.7, and the exit follows at 20.8. After a note without a boss action it follows
            // the tick itself by 0.1.
            time += (*duration - LeadOf(*latest)).Round(3);
        }
        Add(LEAVE, time + 0.1_dec);
    }

    /// A node that begins when the action of `move` is over.
    void AddAfter(const MusicData& move, std::string_view action) {
        if (const auto duration = DurationIn(m_Boss.actions, ActionOf(&move)))
            Add(action, move.tick - LeadOf(move) + *duration);
    }

    void AddEndingAt(Decimal time, std::string_view action) {
        if (const auto duration = DurationIn(m_Boss.actions, action))
            Add(action, time - *duration);
    }

    void Add(std::string_view action, Decimal time) {
        MusicData& node = m_Nodes.emplace_back();
        // An action without a kind on this stage still gets a node, with default note data.
        if (const auto kind = m_NodeKinds.find(action); kind != m_NodeKinds.end())
            node.noteData = *kind->second;
        node.tick = time.Round(3);
        node.configData.time = node.tick;
        node.configData.note_uid = node.noteData.uid;
    }

    // Rounded to the millisecond like the ticks, so that sums and differences of the two stay on
    // that grid.
    Decimal LeadOf(const MusicData& record) const { return m_Boss.spawnLeadOf(record).Round(3); }

    static std::optional<Decimal> DurationIn(const BossTiming::Durations& durations, std::string_view name) {
        const auto found = durations.find(name);
        if (found != durations.end())
            return found->second;
        Log::Error("Can not find 'SkeletonActionData' of boss [{}]", name);
        return std::nullopt;
    }

    const BossTiming& m_Boss;
    std::map<std::string_view, const NoteConfigData*> m_NodeKinds; ///< The stage's first kind for each action.
    std::vector<MusicData> m_Nodes;
};

} // namespace

std::vector<MusicData> PlanBossNodes(std::span<const MusicData> records, std::span<const NoteConfigData> kinds,
                                     const BossTiming& boss) {
    return BossPlanner(kinds, boss).Plan(records);
}

} // namespace GameLogic

/*
 * Gives the raw records of a parsed chart their meaning: playable entries, scene events, hearts
 * and tempo. GetNoteDatas narrows the configured kinds to the chart's scene and speed, then
 * EntryBuilder walks the records in order, pairing the ends of long notes and following the boss's
 * weapon. Pairing blanks the closing records in the chart itself, and the views of events and
 * hearts skip blanked records, so GetNoteDatas can change what they return afterwards.
 */
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

#include "charts/GameGlobal.h"
#include "charts/file/iBMSCManager.h"
#include "charts/notes/BossActions.h"
#include "charts/notes/NodeConfigReader.h"
#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"

// What a parsed chart's values mean.

namespace GameLogic {
namespace {

using BMS = iBMSCManager::BMS;
using Channels = iBMSCManager;

constexpr int GROUND = 0;
constexpr int AIR = 1;

// The boss channel counts as ground. Other channels, such as the one for scene events, give no
// lane, and Build passes over their records.
std::optional<int> LaneOf(std::string_view channel) {
    if (channel == Channels::airNormalNoteTone || channel == Channels::airLengthNoteTone ||
        channel == Channels::airBloodNoteTone)
        return AIR;
    if (channel == Channels::groundNormalNoteTone || channel == Channels::groundLengthNoteTone ||
        channel == Channels::groundBloodNoteTone || channel == Channels::bossActionNoteTone)
        return GROUND;
    return std::nullopt;
}

bool CarriesHeart(std::string_view channel) {
    return channel == Channels::airBloodNoteTone || channel == Channels::groundBloodNoteTone;
}

/// The note kinds that one chart can use, by chart value.
class StageKinds {
public:
    // Keeps pointers into the reader's data, which must therefore stay in place while this object
    // lives. Without a scene header only the kinds of scene "0" match.
    StageKinds(const std::optional<std::string>& scene, int speed) : m_Speed(speed) {
        for (const NoteConfigData& kind : NodeConfigReader::Instance().GetData()) {
            if (kind.scene == scene || kind.scene == "0")
                m_ByValue[kind.ibms_id].push_back(&kind);
        }
    }

    const NoteConfigData* InAnyLane(const std::string& value) const {
        return First(value, [](const NoteConfigData&) { return true; });
    }

    const NoteConfigData* InLane(const std::string& value, int lane) const {
        return First(value, [&](const NoteConfigData& kind) {
            return kind.pathway == lane && (kind.speed == m_Speed || SuitsAnySpeed(kind));
        });
    }

    const NoteConfigData* BossBlock(int lane, std::string_view action) const {
        return First(std::string(Channels::bossBlockValue), [&](const NoteConfigData& kind) {
            return kind.pathway == lane && kind.boss_action == action && kind.speed == m_Speed;
        });
    }

private:
    static bool SuitsAnySpeed(const NoteConfigData& kind) {
        return kind.type == GameGlobal::NODE_TYPE_NONE || kind.type == GameGlobal::NODE_TYPE_BOSS ||
               kind.ibms_id == Channels::bossMulHit1Value || kind.ibms_id == Channels::bossMulHit2Value;
    }

    template <class Predicate>
    const NoteConfigData* First(const std::string& value, Predicate matches) const {
        const auto found = m_ByValue.find(value);
        if (found == m_ByValue.end())
            return nullptr;
        // Several kinds can share a value, and the earliest match in the reader's order wins.
        for (const NoteConfigData* kind : found->second) {
            if (matches(*kind))
                return kind;
        }
        return nullptr;
    }

    int m_Speed;
    std::unordered_map<std::string, std::vector<const NoteConfigData*>> m_ByValue;
};

/// Walks the records once, following what the boss is doing so that its blocks can take the right look.
class EntryBuilder {
public:
    EntryBuilder(std::vector<BMS::Note>& notes, const StageKinds& kinds) : m_Notes(notes), m_Kinds(kinds) {
        IndexWhatFollows();
    }

    std::vector<MusicConfigData> Build() {
        for (std::size_t i = 0; i < m_Notes.size(); ++i) {
            const std::optional<int> lane = LaneOf(m_Notes[i].tone);
            if (const NoteConfigData* kind = lane ? m_Kinds.InLane(m_Notes[i].value, *lane) : nullptr)
                AddEntry(i, *lane, kind);
        }
        return std::move(m_Entries);
    }

private:
    struct BossMove {
        std::string_view action;
        float time = 0;
    };

    void IndexWhatFollows() {
        const std::size_t none = m_Notes.size();
        m_NextAlike.resize(none);
        std::unordered_map<std::string, std::size_t> nearestByKey;
        // Walks backwards so that the map holds the nearest later record for each key. With alike
        // records at 3, 5 and 9, the last gets none, 5 gets 9 and 3 gets 5.
        for (std::size_t i = none; i-- > 0;) {
            const BMS::Note& note = m_Notes[i];
            m_NextAlike[i] = std::exchange(nearestByKey.try_emplace(note.tone + note.value, none).first->second, i);
            const NoteConfigData* kind = m_Kinds.InAnyLane(note.value);
            // The look-ahead stops at records with a boss action and at those of no known kind.
            // Boss blocks are left out, since their action is the very thing to be found.
            if (note.value != Channels::bossBlockValue && (!kind || kind->boss_action != "0"))
                m_LookAheadStops.insert(m_LookAheadStops.begin(), i);
        }
    }

    void AddEntry(std::size_t index, int lane, const NoteConfigData* kind) {
        const BMS::Note& note = m_Notes[index];
        // When nothing tells the weapon, the kind found by lane stays. When something does, there
        // may still be no look to match, and the entry is then added without a uid.
        if (note.value == Channels::bossBlockValue && FollowBossWeapon(index, lane))
            kind = m_Kinds.BossBlock(lane, m_Boss.action);

        MusicConfigData& entry = m_Entries.emplace_back();
        // Taken after the entry is added, so ids start at 1.
        entry.id = static_cast<int>(m_Entries.size());
        entry.time = Decimal::FromFloat(note.time);
        entry.blood = CarriesHeart(note.tone);
        entry.pathway = lane;
        if (!kind)
            return;
        entry.note_uid = kind->uid;
        if (kind->type == GameGlobal::NODE_TYPE_PRESS || kind->type == GameGlobal::NODE_TYPE_MUL)
            entry.length = CloseLongNote(index);
        // Set only after the block has been resolved, so that a block is judged by the records
        // before it.
        if (kind->hasBossAction())
            m_Boss = {kind->boss_action, note.time};
    }

    // Pairs a head with the next alike record: a head at 2 seconds and an end at 3.5 give a length
    // of 1.5, and a head without an end gives 0. The end is blanked so that it does not open a
    // long note of its own, and it becomes a stop for the look-ahead.
    Decimal CloseLongNote(std::size_t head) {
        const std::size_t end = m_NextAlike[head];
        if (end == m_Notes.size())
            return 0;
        m_Notes[end].value.clear();
        m_LookAheadStops.insert(end);
        return Decimal::FromFloat(m_Notes[end].time - m_Notes[head].time);
    }

    /// The boss's next move, unless a record of no kind comes first.
    BossMove NextBossMove(std::size_t index) const {
        const auto stop = m_LookAheadStops.upper_bound(index);
        const NoteConfigData* kind = stop == m_LookAheadStops.end() ? nullptr : m_Kinds.InAnyLane(m_Notes[*stop].value);
        return kind ? BossMove{kind->boss_action, m_Notes[*stop].time} : BossMove{};
    }

    /// Decides which action throws the block at `index`. False when nothing tells.
    bool FollowBossWeapon(std::size_t index, int lane) {
        using namespace BossActions;
        const float time = m_Notes[index].time;
        const BossMove next = NextBossMove(index);
        // A reference, so the action chosen here carries over to the next block.
        std::string_view& action = m_Boss.action;
        // The coming shot wins only if it is nearer than the boss's last move. With that move at
        // 10, the block at 14 and the shot at 15, the distances are 4 and 1, so the shot is taken.
        // A tie keeps the present action.
        if (IsShot(next.action) && std::abs(m_Boss.time - time) > std::abs(next.time - time))
            action = next.action;

        // The first weapon has a separate shot for each lane, while the second has one for both.
        const std::string_view firstWeaponShot = lane == AIR ? SHOT_1_AIR : SHOT_1_GROUND;
        if (HoldsFirstWeapon(action))
            action = firstWeaponShot;
        else if (HoldsSecondWeapon(action))
            action = SHOT_2;
        else if (next.action.empty())
            return false;
        else
            action = IsFirstWeaponShot(next.action) ? firstWeaponShot : next.action;
        return true;
    }

    std::vector<BMS::Note>& m_Notes;
    const StageKinds& m_Kinds;
    std::vector<std::size_t> m_NextAlike; ///< For each record, the next with its value and channel.
    std::set<std::size_t> m_LookAheadStops;
    BossMove m_Boss{BossActions::NONE};
    std::vector<MusicConfigData> m_Entries;
};

} // namespace

std::vector<MusicConfigData> BMS::GetNoteDatas() {
    const StageKinds kinds(Header("GENRE"), ParseInt(Header("PLAYER").value_or("1")));
    return EntryBuilder(notes, kinds).Build();
}

std::vector<SceneEvent> BMS::GetSceneEvents() const {
    std::vector<SceneEvent> events;
    for (const Note& note : notes) {
        if (note.tone == sceneEventTone && !note.value.empty())
            events.push_back({"SceneEvent/" + note.value, Decimal::FromFloat(note.time)});
    }
    return events;
}

std::vector<BMS::BloodNote> BMS::GetBloodNotes() const {
    std::vector<BloodNote> hearts;
    for (const Note& note : notes) {
        // CarriesHeart admits only channels that LaneOf knows, so there is a lane to read.
        if (CarriesHeart(note.tone) && !note.value.empty())
            hearts.push_back({note.time, note.value, *LaneOf(note.tone)});
    }
    return hearts;
}

float BMS::GetBpm() const {
    // ReadHeader stores this header only if it is a number above 0. A chart without it falls back
    // on its first tempo change.
    if (const std::optional<std::string> header = Header("BPM"))
        return ParseFloat(*header);
    if (!firstTempo)
        throw FormatError("it has no tempo");
    return *firstTempo;
}

} // namespace GameLogic

/*
 * Converts a chart, or a table of the same layout, into the sorted list of records that is played.
 * Convert reads the entries, expands long presses, adds the boss's nodes, sorts by spawn time,
 * links doubles and shifts the whole list so that no record spawns before time 0. The steps share
 * `data`, whose first record is a blank that keeps index 0 throughout. A step that can't go on
 * throws, and Init then empties the list, so callers see a complete chart or none.
 */
#include "charts/notes/MusicConfigReader.h"

#include <algorithm>
#include <limits>

#include "actors/action/SpineActionController.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/BossNodes.h"
#include "charts/notes/NodeConfigReader.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/config/ConfigManager.h"

namespace GameLogic {
namespace {

// Ids are 16-bit, so the list stops at 32767 records, the blank one included; the highest id is
// then 32766.
constexpr std::size_t MOST_RECORDS = std::numeric_limits<std::int16_t>::max();

int Milliseconds(Decimal seconds) {
    return (seconds * 1000).ToInt();
}

/// The judge index has a slot for every millisecond of every multi-hit, and a table may stack them without end.
void RequireBoundedMultiHits(const std::vector<MusicData>& records) {
    // The sum over all multi-hits counts, not the longest: 4800 seconds is 80 minutes, or 4.8
    // million slots.
    constexpr Decimal mostSeconds = 4800;
    Decimal seconds;
    for (const MusicData& record : records)
        seconds += record.isMul() ? record.configData.length : 0;
    if (seconds > mostSeconds)
        throw RangeError("its multi-hits last far longer than any song");
}

/// The start delays of the notes' templates, each looked up once.
class SpawnLeads {
public:
    Decimal Of(const MusicData& record) {
        const std::string& name = record.noteData.prefab_name;
        // A name seen for the first time starts at zero and stays there if it is empty, or if its
        // template or controller is missing. Such misses are kept too, so they aren't loaded
        // again.
        const auto [entry, isNew] = m_ByTemplate.try_emplace(name);
        if (isNew && !name.empty()) {
            const Ref<GameObject> original = AssetBundleManager::instance().LoadFromName<GameObject>(name);
            if (const auto actions = original ? original->GetComponent<SpineActionController>() : nullptr)
                entry->second = Decimal::FromFloat(actions->startDelay);
        }
        return entry->second;
    }

private:
    std::map<std::string, Decimal> m_ByTemplate;
};

/// None when the stage has no boss, or one that can't act.
std::optional<BossTiming> LoadBossTiming(const std::string& scene) {
    const auto name = ConfigManager::instance().GetConfigStringValue("boss", "scene_name", "boss_name", Value(scene));
    const Ref<GameObject> boss = name ? AssetBundleManager::instance().LoadFromName<GameObject>(*name) : nullptr;
    const auto actions = boss ? boss->GetComponent<SpineActionController>() : nullptr;
    const auto skeleton = boss ? boss->GetComponent<SkeletonAnimation>() : nullptr;
    if (!actions || !skeleton || !skeleton->skeletonData())
        return std::nullopt;

    BossTiming timing{scene};
    // The clips have to be in place first, because the actions below take their durations from
    // them. An action with no animation, or whose first one the skeleton lacks, gets no entry.
    for (const SkeletonClip& clip : skeleton->skeletonData()->animations())
        timing.animations.emplace(clip.name, Decimal::FromFloat(clip.duration));
    for (const SkeletActionData& action : actions->actionData) {
        if (!action.actionIdx.empty() && timing.animations.contains(action.actionIdx.front()))
            timing.actions.emplace(action.name, timing.animations.at(action.actionIdx.front()));
    }
    return timing;
}

std::vector<MusicData> BossNodesFor(const std::vector<MusicData>& records, SpawnLeads& leads) {
    // Charts without boss notes return before the boss's object is loaded.
    if (std::ranges::none_of(records, [](const MusicData& record) { return record.noteData.hasBossAction(); }))
        return {};
    const std::string scene = StageBattleComponent::instance().GetSceneName();
    std::optional<BossTiming> boss = LoadBossTiming(scene);
    if (!boss) {
        Log::Warning("The chart has boss notes, but the stage {} has no boss", scene);
        return {};
    }
    // Shares the cache of Convert by reference, which is sound because `boss` ends with this call
    // while `leads` belongs to the caller.
    boss->spawnLeadOf = [&leads](const MusicData& record) { return leads.Of(record); };
    return PlanBossNodes(records, NodeConfigReader::Instance().GetData(), *boss);
}

} // namespace

MusicConfigReader& MusicConfigReader::Instance() {
    return Service<MusicConfigReader>();
}

const std::vector<MusicData>& MusicConfigReader::GetData(const std::string& key) {
    // Init does nothing while there is data, so clearing is what forces a new conversion. The next
    // call overwrites the list that this one returned.
    ClearData();
    Init(key);
    return data;
}

void MusicConfigReader::Init(const std::string& key) {
    // A converted chart holds at least the blank record, so an empty list means that there is none
    // yet or that the last one was refused.
    if (!data.empty())
        return;
    if (!Guarded("Chart " + key + " is refused", [&] { Convert(key); }))
        ClearData();
}

void MusicConfigReader::Convert(const std::string& key) {
    const std::vector<MusicConfigData> entries = ReadEntries(key);
    // The blank record. Sort leaves it in front and PairDoubles skips it, relying on its being
    // there.
    data.emplace_back();
    AddRecords(entries);
    RequireBoundedMultiHits(data);
    // `dt` is not set yet, so this sorts by tick, the order that PlanBossNodes expects.
    Sort();

    SpawnLeads leads;
    std::ranges::move(BossNodesFor(data, leads), std::back_inserter(data));
    RequireRoomFor(0);
    // Boss nodes need their leads as well, so this waits until they are in the list. The second
    // sort then goes by spawn time and gives the final ids, which PairDoubles stores; it must not
    // run earlier.
    for (MusicData& record : data)
        record.dt = leads.Of(record);
    FindLeadIn();
    Sort();
    PairDoubles();
    Shift();
}

std::vector<MusicConfigData> MusicConfigReader::ReadEntries(const std::string& key) {
    if (bms) {
        bpm = bms->GetBpm();
        std::vector<MusicConfigData> entries = bms->GetNoteDatas();
        sceneEvents = bms->GetSceneEvents();
        return entries;
    }
    const ConfigManager::Table table = ConfigManager::instance()[key];
    if (!table)
        throw ContentError("there is neither a chart file nor a table of that name");
    return Reader(*table, key + ": ").Read<std::vector<MusicConfigData>>();
}

void MusicConfigReader::AddRecords(const std::vector<MusicConfigData>& entries) {
    std::map<std::pair<std::string_view, int>, const NoteConfigData*> kinds;
    // If two kinds share uid and pathway, the first one holds. The keys are views into the
    // reader's data, which must stay unchanged during the loop.
    for (const NoteConfigData& kind : NodeConfigReader::Instance().GetData())
        kinds.emplace(std::pair<std::string_view, int>(kind.uid, kind.pathway), &kind);

    // Capped, so that an oversized table is refused by RequireRoomFor before memory is reserved
    // for all of it.
    data.reserve(data.size() + std::min(entries.size(), MOST_RECORDS));
    for (const MusicConfigData& entry : entries) {
        if (entry.time < 0)
            continue;
        RequireRoomFor(1);
        MusicData& record = data.emplace_back(MusicData{.tick = entry.time.Round(3), .configData = entry});
        if (const auto kind = kinds.find({entry.note_uid, entry.pathway}); kind != kinds.end())
            record.noteData = *kind->second;
        // Passes a copy, because adding nodes can reallocate `data` and leave `record` dangling.
        if (record.isLongPressStart())
            AddLongPressNodes(MusicData(record));
    }
}

void MusicConfigReader::AddLongPressNodes(const MusicData& head) {
    const int count = head.longPressCount();
    RequireRoomFor(count);
    const Decimal end = head.tick + head.configData.length;

    MusicData node = head;
    node.configData.length = 0;
    node.longPressPTick = head.configData.time;
    // With an end at 12 seconds and ranges of 0.1 and 0.05 this is 11850 milliseconds. Shift later
    // moves it along with the ticks.
    node.endIndex = Milliseconds((end - head.noteData.left_great_range - head.noteData.left_perfect_range).Round(3));
    for (int k = 1; k <= count; ++k) {
        node.isLongPressEnd = k == count;
        node.isLongPressing = !node.isLongPressEnd;
        // The last node sits exactly on the end, even where the length is no multiple of the
        // frequency. With a count of 1 the end is the only node.
        node.tick = node.isLongPressEnd ? end : head.tick + GameGlobal::LONG_PRESS_FREQUENCY * k;
        data.push_back(node);
    }
}

void MusicConfigReader::RequireRoomFor(std::size_t count) const {
    if (data.size() + count > MOST_RECORDS)
        throw RangeError(fmt::format("with its long presses and boss moves it has over {} notes", MOST_RECORDS));
}

void MusicConfigReader::Sort() {
    // Records are large, so their keys are sorted and each record is moved once.
    std::vector<std::pair<Decimal, std::size_t>> order;
    for (std::size_t i = 0; i < data.size(); ++i)
        order.emplace_back(data[i].tick - data[i].dt, i);
    // Starts at the second element to hold the blank record in place. Equal spawn times fall back
    // on the index, which keeps their former order.
    if (!order.empty())
        std::sort(order.begin() + 1, order.end());

    std::vector<MusicData> sorted;
    sorted.reserve(data.size());
    for (const auto& [spawnTime, index] : order) {
        MusicData& record = sorted.emplace_back(std::move(data[index]));
        // The id is the position in the list, so every sort renumbers the records.
        record.objId = static_cast<std::int16_t>(sorted.size() - 1);
        record.tick = record.tick.Round(3);
    }
    data = std::move(sorted);
}

void MusicConfigReader::FindLeadIn() {
    // Starting from 0 keeps the delay at or below zero: a note at 0.5 with a lead of 2 gives -1.5,
    // and a chart whose notes all spawn after 0 gets none.
    delay = 0;
    for (const MusicData& record : data)
        delay = std::min(delay, record.tick - record.dt);
    delay = delay.Round(3);
    floatDelay = delay.ToFloat();
}

void MusicConfigReader::PairDoubles() {
    const auto isEnemy = [](const MusicData& record) { return record.noteData.type == GameGlobal::NODE_TYPE_MONSTER; };
    std::map<std::pair<Decimal, bool>, int> firstEnemyAt;
    for (const MusicData& record : data) {
        if (isEnemy(record))
            firstEnemyAt.emplace(std::pair(record.tick, record.isAir()), record.objId);
    }
    for (MusicData& record : std::span(data).subspan(1)) {
        const auto partner = firstEnemyAt.find({record.tick, !record.isAir()});
        record.doubleIdx = isEnemy(record) && partner != firstEnemyAt.end() ? partner->second : -1;
    }
}

void MusicConfigReader::Shift() {
    for (MusicData& record : data) {
        // Subtracting a negative delay moves notes later: with -1.5, tick 0.5 becomes 2.0, and a
        // lead of 2 puts its showTick at 0. `configData.time` keeps the time from the chart.
        record.tick -= delay;
        record.showTick = (record.tick - record.dt).Round(2);
        // In the same example an end index of 11850 becomes 13350, so it stays level with the
        // shifted ticks.
        if (record.isLongPressType())
            record.endIndex = (Decimal(record.endIndex) - Milliseconds(delay)).ToInt();
    }
}

} // namespace GameLogic

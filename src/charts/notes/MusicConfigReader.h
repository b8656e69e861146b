#pragma once

#include "charts/file/iBMSCManager.h"
#include "charts/notes/BaseConfigReader.h"

namespace GameLogic {

/// Turns a chart into the battle's note list: a placeholder, then one record for each note, long-press node and boss
/// move, in the order of their spawning and shifted so that none spawns before time 0.
class MusicConfigReader : public BaseConfigReader<MusicData> {
public:
    static MusicConfigReader& Instance();

    using BaseConfigReader::GetData;
    /// Converts `bms` afresh or, when that is none, the table named `key`. The list is empty, and an error is logged,
    /// for a chart that is missing, has no tempo or has more notes than there are ids.
    const std::vector<MusicData>& GetData(const std::string& key);

    /// The same, unless the list holds records already.
    void Init(const std::string& key) override;

    /// Orders the records behind the placeholder by spawn time, and numbers them.
    void Sort();

    Ref<iBMSCManager::BMS> bms;
    std::vector<SceneEvent> sceneEvents;
    float bpm = 0;
    /// Zero or negative: the earliest spawn time before the shift. The song starts this much after the clock.
    Decimal delay;
    float floatDelay = 0;

private:
    void Convert(const std::string& key);
    std::vector<MusicConfigData> ReadEntries(const std::string& key);
    void AddRecords(const std::vector<MusicConfigData>& entries);
    void AddLongPressNodes(const MusicData& head);
    void RequireRoomFor(std::size_t count) const;
    void FindLeadIn();
    void PairDoubles();
    void Shift();
};

} // namespace GameLogic

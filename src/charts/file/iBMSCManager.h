#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "charts/notes/MusicData.h"
#include "foundation/Singleton.h"

namespace GameLogic {

/// Whether a name that comes from a chart or a table stays inside the folder that it is joined to.
bool IsSafeFileName(std::string_view name);

/// Reads the charts in the content's "map" folder. docs/charts.md describes the format.
class iBMSCManager : public Singleton<iBMSCManager> {
public:
    static constexpr std::string_view sceneEventTone = "01";
    static constexpr std::string_view beatPercentTone = "02";
    static constexpr std::string_view bpmTone = "03";
    static constexpr std::string_view airNormalNoteTone = "13";
    static constexpr std::string_view groundNormalNoteTone = "14";
    static constexpr std::string_view bossActionNoteTone = "15";
    static constexpr std::string_view airBloodNoteTone = "33";
    static constexpr std::string_view groundBloodNoteTone = "34";
    static constexpr std::string_view airLengthNoteTone = "53";
    static constexpr std::string_view groundLengthNoteTone = "54";

    static constexpr std::string_view bossMulHit1Value = "16";
    static constexpr std::string_view bossMulHit2Value = "17";
    static constexpr std::string_view bossBlockValue = "18";

    /// A parsed chart.
    struct BMS {
        struct Note {
            float time;        ///< Seconds.
            std::string value; ///< Two characters; empty once the record has served to close a long note.
            std::string tone;  ///< The channel.
        };
        struct MeasureRatio {
            int beat;
            float percent;
        };
        struct BloodNote {
            float time;
            std::string uid;
            int pathway;
        };

        /// None when the chart has no such header.
        std::optional<std::string> Header(std::string_view key) const;

        /// The playable notes. This uses up the records that close long notes, so call it once.
        /// Throws FormatError for a "PLAYER" header that is no number.
        std::vector<MusicConfigData> GetNoteDatas();
        std::vector<SceneEvent> GetSceneEvents() const;
        std::vector<BloodNote> GetBloodNotes() const;
        /// The "BPM" header or, without one, the first tempo change. Throws FormatError when there is neither.
        float GetBpm() const;

        /// The headers, with "NAME", "BANNER" and "NEW" ("True" the first time that this device reads the chart).
        std::map<std::string, std::string, std::less<>> info;
        std::vector<Note> notes; ///< By time, and in file order within one time.
        std::vector<MeasureRatio> notesPercent;
        std::optional<float> firstTempo;
    };

    /// None when there is no such chart. Without `loadNotes` only the headers are read.
    Ref<BMS> Load(const std::string& bmsName, bool loadNotes);
    /// The headers of every chart, in name order.
    std::vector<Ref<BMS>> LoadAll();

    /// A malformed line is skipped with a warning. None, with an error, for a chart of absurd size.
    static Ref<BMS> Parse(const std::string& bmsName, std::string_view text, bool loadNotes);
};

} // namespace GameLogic

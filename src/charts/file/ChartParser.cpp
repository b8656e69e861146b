/*
 * Turns the text of a chart into headers, notes, measure ratios and a first tempo. Parse feeds
 * ChartParser one line at a time, and a line with a space is read as a header, one with only a
 * colon as a note line. Tempos and ratios go into a TempoMap, from which each note gets its
 * seconds as soon as it is read, so the lines above a note decide its time. A FormatError costs
 * one line, a RangeError the whole chart.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "charts/file/TempoMap.h"
#include "charts/file/iBMSCManager.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace GameLogic {
namespace {

using BMS = iBMSCManager::BMS;

// Far beyond what the note ids allow. They bound what a hostile file can cost.
constexpr std::size_t MOST_RECORDS = 200'000;
constexpr std::size_t MOST_TEMPO_CHANGES = 4096;
// Bad lines beyond this count are still skipped, only without a warning.
constexpr int MOST_WARNINGS = 50;

unsigned ParseDigits(std::string_view text, int base, std::string_view what) {
    unsigned number = 0;
    const char* end = text.data() + text.size();
    // The digits must fill the whole text: in base 16, "1G" stops at the G and is refused. Callers
    // pass two or three characters, so the number cannot overflow.
    if (std::from_chars(text.data(), end, number, base).ptr != end)
        throw FormatError(fmt::format("\"{}\" is not a {}", text, what));
    return number;
}

float ParsePositive(std::string_view text, std::string_view what) {
    const std::optional<float> number = TryParseFloat(text);
    // Written as a negation so that NaN, for which every such comparison is false, is refused too.
    if (!number || !(*number > 0))
        throw FormatError(fmt::format("the {} must be a number above 0", what));
    return *number;
}

// The piece must not be empty, as an empty one would be found forever. The one from ReadLine holds
// at least a space.
std::string WithoutAll(std::string_view text, std::string_view piece) {
    std::string kept;
    for (std::size_t found = text.find(piece); found != std::string_view::npos; found = text.find(piece)) {
        kept += text.substr(0, found);
        text.remove_prefix(found + piece.size());
    }
    return kept += text;
}

/// Takes the first line, and its CR, LF or CR LF, off the text.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    // A CR LF pair goes as one break, which keeps the line numbers right. After a last line
    // without a break there is nothing left to remove.
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return line;
}

/// One filled place of a note line.
struct Pair {
    float position; ///< In measures.
    std::string_view value;
};

std::vector<Pair> SplitPairs(int measure, std::string_view data) {
    std::vector<Pair> pairs;
    const std::size_t count = data.size() / 2;
    // Lets the list grow to one past the limit, which is enough for AddNotes or AddTempos to
    // refuse it.
    for (std::size_t i = 0; i < count && pairs.size() <= MOST_RECORDS; ++i) {
        const std::string_view value = data.substr(2 * i, 2);
        // In measure 7, "00010002" has four places, and the filled ones lie at 7.25 and 7.75.
        if (value != "00")
            pairs.push_back({static_cast<float>(i) / static_cast<float>(count) + static_cast<float>(measure), value});
    }
    return pairs;
}

/// Reads a chart line by line. A line that throws FormatError has changed nothing.
class ChartParser {
public:
    ChartParser(BMS& chart, bool loadNotes) : m_Chart(chart), m_LoadNotes(loadNotes) {}

    void ReadLine(std::string_view line) {
        if (line.find('#') == std::string_view::npos)
            return;
        const std::string_view body = line.substr(1);
        if (const std::size_t space = body.find(' '); space != std::string_view::npos)
            ReadHeader(body.substr(0, space), WithoutAll(body, body.substr(0, space + 1)));
        else if (const std::size_t colon = body.find(':'); colon != std::string_view::npos && m_LoadNotes)
            ReadNoteLine(body.substr(0, colon), body.substr(colon + 1));
    }

private:
    void ReadHeader(std::string_view key, std::string value) {
        // Parsed before the value is stored, so a bad tempo leaves the earlier header in place.
        if (key == "BPM")
            AddTempos({{0.0f, ParsePositive(value, "tempo")}});
        m_Chart.info[std::string(key)] = std::move(value);
    }

    void ReadNoteLine(std::string_view address, std::string_view rest) {
        if (address.size() < 5)
            throw FormatError("a note line begins with three digits of measure and two of channel");
        // An address of "00211" means measure 2 and channel "11".
        const int measure = static_cast<int>(ParseDigits(address.substr(0, 3), 10, "measure"));
        const std::string_view channel = address.substr(3, 2);
        const std::string_view data = rest.substr(0, rest.find(':'));
        if (channel == iBMSCManager::beatPercentTone)
            AddRatio(measure, ParsePositive(data, "measure ratio"));
        else if (channel == iBMSCManager::bpmTone)
            ReadTempoChanges(SplitPairs(measure, data));
        else
            AddNotes(SplitPairs(measure, data), channel);
    }

    void AddRatio(int measure, float ratio) {
        m_Chart.notesPercent.push_back({measure, ratio});
        m_Tempos.AddRatio(measure, ratio);
    }

    void ReadTempoChanges(const std::vector<Pair>& pairs) {
        // All values are parsed before the first is added, so a bad one late in the line leaves
        // the tempo map untouched. A value of "7F" gives 127.
        std::vector<std::pair<float, float>> changes;
        for (const auto& [position, value] : pairs)
            changes.emplace_back(position, static_cast<float>(ParseDigits(value, 16, "hexadecimal tempo")));
        AddTempos(changes);
    }

    void AddTempos(const std::vector<std::pair<float, float>>& changes) {
        if (m_Tempos.tempoCount() + changes.size() > MOST_TEMPO_CHANGES)
            throw FormatError("the chart has too many tempo changes");
        for (const auto& [position, tempo] : changes) {
            m_Tempos.AddTempo(position, tempo);
            // Keeps the first tempo in the order of the file, whatever its position.
            m_Chart.firstTempo = m_Chart.firstTempo.value_or(tempo);
        }
    }

    void AddNotes(const std::vector<Pair>& pairs, std::string_view channel) {
        if (m_Chart.notes.size() + pairs.size() > MOST_RECORDS)
            throw RangeError("it has too many notes");
        // The places ascend, so the last one speaks for all of them.
        if (!pairs.empty() && !std::isfinite(m_Tempos.SecondsAt(pairs.back().position)))
            throw FormatError("its notes lie endlessly far away");
        for (const auto& [position, value] : pairs)
            m_Chart.notes.push_back({m_Tempos.SecondsAt(position), std::string(value), std::string(channel)});
    }

    BMS& m_Chart;
    bool m_LoadNotes;
    TempoMap m_Tempos;
};

} // namespace

std::optional<std::string> BMS::Header(std::string_view key) const {
    const auto found = info.find(key);
    return found == info.end() ? std::nullopt : std::optional(found->second);
}

Ref<BMS> iBMSCManager::Parse(const std::string& bmsName, std::string_view text, bool loadNotes) {
    const Ref<BMS> chart = Make<BMS>();
    ChartParser parser(*chart, loadNotes);
    int warningCount = 0;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        try {
            parser.ReadLine(TakeLine(text));
        } catch (const FormatError& error) {
            if (++warningCount <= MOST_WARNINGS)
                Log::Warning("Chart {}, line {} is skipped: {}", bmsName, lineNumber, error.what());
        } catch (const RangeError& error) {
            Log::Error("Chart {} is refused: {}", bmsName, error.what());
            return nullptr;
        }
    }
    // The views walk the notes in order of time. A stable sort keeps notes of the same moment in
    // the order of the file.
    std::ranges::stable_sort(chart->notes, {}, &BMS::Note::time);
    chart->info["NAME"] = bmsName;
    chart->info["BANNER"] = "cover/" + chart->Header("BANNER").value_or("none_cover.png");
    return chart;
}

} // namespace GameLogic

#pragma once

#include <map>
#include <vector>

namespace GameLogic {

/// Turns a position in measures into seconds, by the tempo changes and measure ratios that it has been given so far.
///
/// The times are part of the chart format: they are sums of 32-bit floats, one term for each piece of a measure, each
/// rounded to the microsecond. The partial sums are kept, so that a note costs the same wherever it lies.
class TempoMap {
public:
    /// Of several at one position, the last one added governs.
    void AddTempo(float position, float beatsPerMinute);
    /// The first ratio given for a measure holds.
    void AddRatio(int measure, float ratio);
    std::size_t tempoCount() const { return m_Tempos.size(); }

    float SecondsAt(float position);

private:
    struct Tempo {
        float position;
        float measureSeconds;
    };

    /// The stretch that one tempo governs.
    struct Section {
        float start;
        /// The time at `start`, then at each bar line after it, as far as has been asked for.
        std::vector<float> seconds;
    };

    void ExtendSectionsTo(std::size_t index);
    float SecondsInSection(std::size_t index, float end);
    float PieceSeconds(std::size_t index, int measure, float length) const;

    std::vector<Tempo> m_Tempos; ///< By position.
    std::map<int, float> m_Ratios;
    std::vector<Section> m_Sections; ///< Of the first tempos; cut back when something before their end changes.
};

} // namespace GameLogic

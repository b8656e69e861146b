/*
 * Keeps tempos sorted by position and, for each, a lazily grown list of the times at its bar
 * lines. SecondsAt finds the tempo that governs a position, has the sections up to it built in
 * order, and adds the last piece to a stored sum. Additions drop just the sums they could change,
 * so they may be mixed with queries.
 */
#include "charts/file/TempoMap.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace GameLogic {

using Engine::CeilToInt;
using Engine::FloorToInt;

void TempoMap::AddTempo(float position, float beatsPerMinute) {
    // Upper bound puts a tempo behind those at the same position, which then govern a stretch of
    // no length.
    const auto place = std::ranges::upper_bound(m_Tempos, position, {}, &Tempo::position);
    // The section before the new tempo can stay: its sums depend on its own start and tempo, not
    // on where it ends. At 120 beats per minute a measure of four beats takes 60 / 120 * 4 = 2
    // seconds.
    m_Sections.resize(std::min<std::size_t>(m_Sections.size(), place - m_Tempos.begin()));
    m_Tempos.insert(place, {position, 60.0f / beatsPerMinute * 4.0f});
}

void TempoMap::AddRatio(int measure, float ratio) {
    if (m_Ratios.emplace(measure, ratio).second)
        m_Sections.clear();
}

float TempoMap::SecondsAt(float position) {
    // Lower bound makes a position exactly on a tempo change count as the end of the stretch
    // before it. At or before the first tempo the time is 0.
    const auto after = std::ranges::lower_bound(m_Tempos, position, {}, &Tempo::position);
    if (after == m_Tempos.begin())
        return 0;
    const std::size_t last = after - m_Tempos.begin() - 1;
    ExtendSectionsTo(last);
    return SecondsInSection(last, m_Sections[last].start + (position - m_Tempos[last].position));
}

void TempoMap::ExtendSectionsTo(std::size_t index) {
    // The first section counts from 0 wherever its tempo stands.
    if (m_Sections.empty())
        m_Sections.push_back({0, {0}});
    for (std::size_t i = m_Sections.size() - 1; i < index; ++i) {
        const float end = m_Sections[i].start + (m_Tempos[i + 1].position - m_Tempos[i].position);
        const float seconds = SecondsInSection(i, end);
        m_Sections.push_back({end, {seconds}});
    }
}

float TempoMap::SecondsInSection(std::size_t index, float end) {
    auto& [start, seconds] = m_Sections[index];
    const int firstMeasure = FloorToInt(start);
    // An end on a bar line belongs to the measure before it: 3.0 gives measure 2, with a last
    // piece of length 1.
    const int lastMeasure = CeilToInt(end) - 1;
    if (lastMeasure < firstMeasure)
        return seconds.front();
    if (lastMeasure == firstMeasure)
        return seconds.front() + PieceSeconds(index, firstMeasure, end - start);

    for (int measure = firstMeasure + static_cast<int>(seconds.size()) - 1; measure < lastMeasure; ++measure) {
        const float length = measure == firstMeasure ? static_cast<float>(measure + 1) - start : 1.0f;
        seconds.push_back(seconds.back() + PieceSeconds(index, measure, length));
    }
    const float lastLength = end - static_cast<float>(lastMeasure);
    return seconds[lastMeasure - firstMeasure] + PieceSeconds(index, lastMeasure, lastLength);
}

float TempoMap::PieceSeconds(std::size_t index, int measure, float length) const {
    constexpr float microsecond = 0.000001f;
    const auto found = m_Ratios.find(measure);
    const float ratio = found == m_Ratios.end() ? 1.0f : found->second;
    return Engine::RoundHalfEven(m_Tempos[index].measureSeconds * (length * ratio) / microsecond) * microsecond;
}

} // namespace GameLogic

#pragma once

#include <string_view>

namespace GameLogic {

struct PlaySummary;

/// The lifetime statistics in the data object "Achievement". They know a chart by its song's uid and its difficulty:
/// "0-5_2".
namespace Statistics {

/// A victory adds to the counters, the lists of charts and the chart's records; a failure only to "fail_count".
void Add(const PlaySummary& play);

int Counter(std::string_view key);
/// The length of one of the lists of charts.
int CountCharts(std::string_view key);
/// Of the chart that was played.
int CountFailures(const PlaySummary& play);
int CountAllFailures();

} // namespace Statistics
} // namespace GameLogic

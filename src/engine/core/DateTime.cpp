/*
 * Converts between calendar dates, text and a count of 100 ns ticks. The calendar constructor and
 * the parser both go through CalendarTicks, and their results, like those of date arithmetic, end
 * in the tick constructor, which refuses what lies outside the years 1 to 9999. Text is first held
 * against a fixed pattern, so the number parsing after it meets nothing but digits. TimeSpan and
 * DateTime share one formatter for the time of day.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "engine/core/Reader.h"

namespace Engine {
namespace {

constexpr std::chrono::sys_days FIRST_DAY = std::chrono::year{1} / 1 / 1;
constexpr std::chrono::sys_days END_DAY = std::chrono::year{10000} / 1 / 1;
constexpr int64_t MAX_TICKS = (END_DAY - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY - 1;

/// A '0' stands for any digit. A text may stop after the seconds or after any digit of their fraction.
constexpr std::string_view TEXT_PATTERN = "0000-00-00T00:00:00.0000000";
constexpr size_t WHOLE_SECONDS_LENGTH = 19;

std::string TimeOfDayText(int64_t ticks) {
    const int64_t seconds = ticks % TimeSpan::TICKS_PER_DAY / TimeSpan::TICKS_PER_SECOND;
    const int64_t fraction = ticks % TimeSpan::TICKS_PER_SECOND;
    const std::string text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return fraction == 0 ? text : fmt::format("{}.{:07}", text, fraction);
}

// Gives nothing for a date or time that does not exist. The ranges are tested on the ints because
// chrono keeps months and days in a narrower type, where a large value could wrap; `ok` then
// refuses the likes of 30 February.
std::optional<int64_t> CalendarTicks(int year, int month, int day, int hour, int minute, int second) {
    const auto isWithin = [](int value, int min, int max) { return value >= min && value <= max; };
    const std::chrono::year_month_day date = std::chrono::year{year} / month / day;
    const bool isDate = isWithin(year, 1, 9999) && isWithin(month, 1, 12) && isWithin(day, 1, 31) && date.ok();
    if (!isDate || !isWithin(hour, 0, 23) || !isWithin(minute, 0, 59) || !isWithin(second, 0, 59))
        return std::nullopt;
    return (std::chrono::sys_days(date) - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY +
           (hour * 3600 + minute * 60 + second) * TimeSpan::TICKS_PER_SECOND;
}

bool MatchesPattern(std::string_view text) {
    const auto matches = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
    // The upper bound on the length also keeps std::equal from running past the end of the
    // pattern.
    return text.size() >= WHOLE_SECONDS_LENGTH && text.size() <= TEXT_PATTERN.size() &&
           std::equal(text.begin(), text.end(), TEXT_PATTERN.begin(), matches);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * TICKS_PER_SECOND;
    // The comparison is negated so that NaN throws too. The bound also keeps the result of llround
    // within 64 bits.
    if (!(std::abs(ticks) <= static_cast<double>(MAX_TICKS)))
        throw RangeError("The time span is too long");
    return TimeSpan(std::llround(ticks));
}

std::string TimeSpan::ToString() const {
    const int64_t length = std::abs(m_Ticks);
    const int64_t days = length / TICKS_PER_DAY;
    return fmt::format("{}{}{}", m_Ticks < 0 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                       TimeOfDayText(length));
}

DateTime::DateTime(int64_t ticks) : m_Ticks(ticks) {
    if (ticks < 0 || ticks > MAX_TICKS)
        throw RangeError("There is no such date in the years 1 to 9999");
}

// An impossible date becomes -1 tick, which the tick constructor answers with RangeError.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(CalendarTicks(year, month, day, hour, minute, second).value_or(-1)) {}

DateTime DateTime::MaxValue() {
    return DateTime(MAX_TICKS);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    if (!MatchesPattern(text))
        return std::nullopt;
    // The rest of the pattern supplies the missing zeros: "2030-01-01T12:00:00.5" gains "000000",
    // so its fraction reads as 5000000 ticks, half a second.
    const std::string full = std::string(text).append(TEXT_PATTERN.substr(text.size()));
    const auto number = [&](size_t start, size_t length) { return ParseInt(full.substr(start, length)); };
    const std::optional<int64_t> ticks =
        CalendarTicks(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    if (!ticks)
        return std::nullopt;
    return DateTime(*ticks + number(20, 7));
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> value = TryParse(text))
        return *value;
    throw FormatError(fmt::format("\"{}\" is not a date such as 2030-01-01T12:00:00", text));
}

std::string DateTime::ToString() const {
    const std::chrono::year_month_day date = FIRST_DAY + std::chrono::days(m_Ticks / TimeSpan::TICKS_PER_DAY);
    return fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), TimeOfDayText(m_Ticks));
}

void Codec<DateTime>::Read(DateTime& value, const Reader& reader) {
    const std::optional<DateTime> read = DateTime::TryParse(reader.AsText());
    // The dereference below relies on Fail not returning.
    if (!read)
        reader.Fail("expected a date such as 2030-01-01T12:00:00");
    value = *read;
}

void Codec<DateTime>::Write(const DateTime& value, const Writer& writer) {
    writer.Put(value.ToString());
}

} // namespace Engine

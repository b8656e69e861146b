#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CodecFwd.h"

namespace Engine {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    static TimeSpan FromSeconds(double seconds);
    static constexpr TimeSpan FromHours(int hours) { return TimeSpan(hours * (TICKS_PER_DAY / 24)); }

    constexpr int64_t ticks() const { return m_Ticks; }
    double totalSeconds() const { return static_cast<double>(m_Ticks) / TICKS_PER_SECOND; }

    /// "[-][days.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t m_Ticks = 0;
};

/// A local date and time in the years 1 to 9999, in ticks since the start of year 1. Leaving them throws RangeError.
class DateTime {
public:
    /// The earliest date.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();

    /// Reads what ToString writes.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);
    /// "2030-01-01T12:00:00", followed by seven digits of a second unless they are all zero.
    std::string ToString() const;

    int64_t ticks() const { return m_Ticks; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const { return DateTime(m_Ticks + span.ticks()); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_Ticks - earlier.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_Ticks = 0;
};

/// Written as its text.
template <>
struct Codec<DateTime> {
    static void Read(DateTime& value, const Reader& reader);
    static void Write(const DateTime& value, const Writer& writer);
};

} // namespace Engine

#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CodecFwd.h"

namespace Engine {

/// An exact base-10 number: a signed 96-bit coefficient over a power of ten from 0 to 28.
///
/// Ints convert by themselves, floats only through FromFloat; literals are written `0.01_dec`. A result with too many
/// digits is rounded, halves to even. One that is too large, or a division by zero, throws RangeError.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T whole) : m_Coefficient(whole) {}

    /// `units` / 10^`scale`: Scaled(1234, 3) is 1.234.
    static constexpr Decimal Scaled(long long units, int scale) { return {units, scale}; }
    /// Keeps seven significant digits, so the float nearest 0.1 becomes exactly 0.1.
    static Decimal FromFloat(float value);
    /// Plain or exponent notation, with blanks allowed around it.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);

    float ToFloat() const { return static_cast<float>(ToDouble()); }
    double ToDouble() const;
    /// Truncates toward zero.
    int ToInt() const;
    /// Without trailing zeros or an exponent.
    std::string ToString() const;

    /// Halves go to the even neighbour.
    Decimal Round(int decimals = 0) const;
    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const;
    Decimal Abs() const { return m_Coefficient < 0 ? -*this : *this; }

    constexpr Decimal operator-() const { return {-m_Coefficient, m_Scale}; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    /// By value: 1.50 equals 1.5.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    constexpr Decimal(__int128 coefficient, int scale) : m_Coefficient(coefficient), m_Scale(scale) {}

    /// Brings an intermediate result of any scale into the representable range.
    static Decimal Fit(__int128 coefficient, int scale);

    __int128 m_Coefficient = 0;
    int m_Scale = 0;
};

/// A number in content, taken exactly as it is written; a float in a `Value`.
template <>
struct Codec<Decimal> {
    static void Read(Decimal& value, const Reader& reader);
    static void Write(const Decimal& value, const Writer& writer);
    static Value ToValue(const Decimal& value);
    static Decimal FromValue(const Value& value);
};

/// Lets fmt print a Decimal.
inline std::string format_as(const Decimal& value) {
    return value.ToString();
}

inline namespace Literals {

consteval Decimal operator""_dec(const char* text) {
    long long units = 0;
    int scale = 0;
    bool isFraction = false;
    for (const char c : std::string_view(text)) {
        if (c == '.') {
            isFraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            throw "a decimal literal has only digits and a point";
        units = units * 10 + (c - '0');
        scale += isFraction;
    }
    return Decimal::Scaled(units, scale);
}

} // namespace Literals
} // namespace Engine

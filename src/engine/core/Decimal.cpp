/*
 * Does decimal arithmetic on a 128-bit integer coefficient and a count of decimal places. Each
 * operator works out a coefficient wider than the 96 bits a result may have, along with its scale,
 * and hands both to Fit, which rounds once or throws RangeError. Parsing takes the same path, and
 * floats and content numbers are turned into text and parsed. Signs are mostly set aside first and
 * put back at the end, so that the digit work is done on magnitudes.
 */
#include "engine/core/Decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "engine/core/Reader.h"
#include "engine/core/Value.h"

// Intermediate results are 128 bits wide. One that had to be cut short is made odd: it is then never taken for an
// exact half when Fit drops its last digits, so the two roundings give what a single one would.

namespace Engine {
namespace {

using Wide = __int128;

constexpr int MAX_SCALE = 28;
constexpr Wide COEFFICIENT_LIMIT = Wide{1} << 96;
/// Below this, one more digit still fits.
constexpr Wide WORKING_LIMIT = Wide{1} << 120;

// 10^38, the last entry, is the largest power of ten that a signed 128-bit integer holds.
constexpr auto POWERS_OF_TEN = [] {
    std::array<Wide, 39> powers{1};
    for (size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

Wide Magnitude(Wide value) {
    return value < 0 ? -value : value;
}

Wide WithSign(Wide magnitude, bool isNegative) {
    return isNegative ? -magnitude : magnitude;
}

// Divides by 10^`count`, rounding halves to even: with one digit dropped, 125 gives 12 and 135
// gives 14.
Wide DropDigits(Wide value, int count) {
    // Half of 10^39 already exceeds any 128-bit value, so the result rounds to zero.
    if (count >= std::ssize(POWERS_OF_TEN))
        return 0;
    const Wide unit = POWERS_OF_TEN[count];
    const Wide kept = Magnitude(value) / unit;
    const Wide dropped = Magnitude(value) % unit;
    // Compares with `unit - dropped` because doubling `dropped` could overflow for the largest
    // unit.
    const bool isUp = dropped > unit - dropped || (dropped == unit - dropped && kept % 2 == 1);
    return WithSign(kept + isUp, value < 0);
}

/// Brings two coefficients to one scale, and returns it. `coarse` has the smaller scale.
int Align(Wide& coarse, int coarseScale, Wide& fine, int fineScale) {
    // Adding zeros to the coarse side loses nothing: 1.5 and 0.25 become 150 and 25 at scale 2.
    // Digits of the fine side are cut only when the coarse one has no room left.
    for (; coarseScale < fineScale && Magnitude(coarse) < WORKING_LIMIT; ++coarseScale)
        coarse *= 10;
    if (coarseScale < fineScale) {
        const Wide unit = POWERS_OF_TEN[fineScale - coarseScale];
        fine = WithSign((Magnitude(fine) / unit) | (fine % unit != 0), fine < 0);
    }
    return coarseScale;
}

int AlignEither(Wide& a, int aScale, Wide& b, int bScale) {
    return aScale <= bScale ? Align(a, aScale, b, bScale) : Align(b, bScale, a, aScale);
}

/// The product of two magnitudes, which may need 192 bits, with as many digits dropped from it and `scale` as it takes.
Wide MultiplyLong(Wide a, Wide b, int& scale) {
    // Splits each factor, below 2^96, into two 48-bit limbs so that no partial product overflows.
    // The product is then `high` * 2^96 + `low`.
    constexpr int LIMB_BITS = 48;
    constexpr Wide LIMB_MASK = (Wide{1} << LIMB_BITS) - 1;
    const Wide lowest = (a & LIMB_MASK) * (b & LIMB_MASK);
    const Wide middle = (a >> LIMB_BITS) * (b & LIMB_MASK) + (a & LIMB_MASK) * (b >> LIMB_BITS) + (lowest >> LIMB_BITS);
    Wide high = (a >> LIMB_BITS) * (b >> LIMB_BITS) + (middle >> LIMB_BITS);
    Wide low = ((middle & LIMB_MASK) << LIMB_BITS) | (lowest & LIMB_MASK);

    bool isInexact = false;
    // Long division by ten across both halves: the remainder of `high` is carried into `low`. It
    // ends once `high` is below 2^24, which puts the joined value below 2^120.
    for (; high >= WORKING_LIMIT / COEFFICIENT_LIMIT; --scale) {
        low += high % 10 * COEFFICIENT_LIMIT;
        isInexact |= low % 10 != 0;
        high /= 10;
        low /= 10;
    }
    return (high * COEFFICIENT_LIMIT + low) | isInexact;
}

bool TakePrefix(std::string_view& text, char prefix) {
    const bool isThere = text.starts_with(prefix);
    text.remove_prefix(isThere);
    return isThere;
}

} // namespace

Decimal Decimal::Fit(Wide coefficient, int scale) {
    // A negative scale means missing zeros: 5 at scale -3 becomes 5000 at scale 0. If the
    // coefficient outgrows its limit first, the scale stays negative, the next loop never runs and
    // the number is refused.
    for (; scale < 0 && Magnitude(coefficient) < COEFFICIENT_LIMIT; ++scale)
        coefficient *= 10;
    // Looks for the fewest digits to drop. Every attempt starts again from the unrounded
    // coefficient, since rounding a rounded value could give a different result.
    for (int excess = std::max(scale - MAX_SCALE, 0); excess <= scale; ++excess) {
        const Wide rounded = excess == 0 ? coefficient : DropDigits(coefficient, excess);
        if (Magnitude(rounded) < COEFFICIENT_LIMIT)
            return {rounded, scale - excess};
    }
    throw RangeError("The number is too large for a decimal");
}

Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value))
        throw RangeError("A decimal must be finite");
    char text[24];
    // Six digits after the point make seven in all. The float nearest 0.1 becomes "1.000000e-01",
    // which parses to 1000000 at scale 7.
    const char* end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, 6).ptr;
    const std::optional<Decimal> result = TryParse({text, end});
    if (!result)
        throw RangeError("The number is too large for a decimal");
    return *result;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = TrimBlanks(text);
    // A '-' is not looked for after a '+', so "+-5" fails at its second sign.
    const bool isNegative = !TakePrefix(text, '+') && TakePrefix(text, '-');

    int scale = 0;
    if (const size_t mark = text.find_first_of("eE"); mark != text.npos) {
        const std::optional<int> exponent = TryParseInt(text.substr(mark + 1));
        if (!exponent || *exponent < -999 || *exponent > 999)
            return std::nullopt;
        // The exponent sets the starting scale and fraction digits add to it: "12.5e1" starts at
        // -1 and ends as 125 at scale 0.
        scale = -*exponent;
        text = text.substr(0, mark);
    }

    Wide magnitude = 0;
    bool isFraction = false;
    for (const char c : text) {
        if (c == '.' && !isFraction) {
            isFraction = true;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else if (magnitude < WORKING_LIMIT) {
            magnitude = magnitude * 10 + (c - '0');
            scale += isFraction;
        } else {
            // There is no room for this digit. A nonzero one leaves its mark in the lowest bit,
            // and one before the point still counts towards the size through the scale.
            magnitude |= c != '0';
            scale -= !isFraction;
        }
    }
    // Refuses a text without digits: an empty one, or a lone point. "5." and ".5" both pass.
    if (std::ssize(text) == isFraction)
        return std::nullopt;

    try {
        return Fit(WithSign(magnitude, isNegative), scale);
    } catch (const RangeError&) {
        return std::nullopt;
    }
}

Decimal Decimal::Parse(std::string_view text) {
    if (const std::optional<Decimal> value = TryParse(text))
        return *value;
    throw FormatError(fmt::format("\"{}\" is not a decimal number", text));
}

double Decimal::ToDouble() const {
    return static_cast<double>(m_Coefficient) / static_cast<double>(POWERS_OF_TEN[m_Scale]);
}

int Decimal::ToInt() const {
    const Wide whole = Truncate().m_Coefficient;
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw RangeError(fmt::format("{} is too large for an int", ToString()));
    return static_cast<int>(whole);
}

std::string Decimal::ToString() const {
    // Pads to one digit more than the scale, so that one stands before the point: 5 at scale 2
    // gives "005", then "0.05". The point also stops the trimming of zeros, which leaves 100
    // whole.
    std::string text = fmt::format("{:0{}}", Magnitude(m_Coefficient), m_Scale + 1);
    text.insert(text.size() - m_Scale, 1, '.');
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return m_Coefficient < 0 ? '-' + text : text;
}

Decimal Decimal::Round(int decimals) const {
    // Negative `decimals` round to tens, hundreds and so on: Round(-2) turns 1250 into 12 at scale
    // -2, which Fit brings to 1200.
    return decimals >= m_Scale ? *this : Fit(DropDigits(m_Coefficient, m_Scale - decimals), decimals);
}

Decimal Decimal::Truncate() const {
    return {m_Coefficient / POWERS_OF_TEN[m_Scale], 0};
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncation moves a negative fraction up, so -1.5 gives -1 and needs one less.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    return -(-*this).Floor();
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    Wide left = a.m_Coefficient;
    Wide right = b.m_Coefficient;
    const int scale = AlignEither(left, a.m_Scale, right, b.m_Scale);
    return Decimal::Fit(left + right, scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    int scale = a.m_Scale + b.m_Scale;
    const Wide product = MultiplyLong(Magnitude(a.m_Coefficient), Magnitude(b.m_Coefficient), scale);
    return Decimal::Fit(WithSign(product, (a.m_Coefficient < 0) != (b.m_Coefficient < 0)), scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    const Wide divisor = Magnitude(b.m_Coefficient);
    if (divisor == 0)
        throw RangeError("Division by zero");
    Wide quotient = Magnitude(a.m_Coefficient) / divisor;
    Wide remainder = Magnitude(a.m_Coefficient) % divisor;
    int scale = a.m_Scale - b.m_Scale;
    // Brings down one decimal digit per turn until the division comes out even or the quotient is
    // full: 1 / 8 stops at 125 with scale 3.
    for (; remainder != 0 && quotient < WORKING_LIMIT; ++scale) {
        quotient = quotient * 10 + remainder * 10 / divisor;
        remainder = remainder * 10 % divisor;
    }
    quotient |= remainder != 0;
    return Decimal::Fit(WithSign(quotient, (a.m_Coefficient < 0) != (b.m_Coefficient < 0)), scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    Wide left = a.m_Coefficient;
    Wide right = b.m_Coefficient;
    // Where Align has to cut digits, the coarse side has reached 2^120 and the other is below
    // 2^96, so the order still holds.
    AlignEither(left, a.m_Scale, right, b.m_Scale);
    return left <=> right;
}

void Codec<Decimal>::Read(Decimal& value, const Reader& reader) {
    const std::optional<Decimal> read =
        Decimal::TryParse(reader.isText() ? reader.AsText() : fmt::to_string(reader.AsDouble()));
    if (!read)
        reader.Fail("expected a decimal number");
    value = *read;
}

void Codec<Decimal>::Write(const Decimal& value, const Writer& writer) {
    writer.Put(value.ToString());
}

Value Codec<Decimal>::ToValue(const Decimal& value) {
    return value.ToFloat();
}

Decimal Codec<Decimal>::FromValue(const Value& value) {
    return value.Is<float>() ? Decimal::FromFloat(value.Get<float>()) : Decimal::Parse(value.ToString());
}

} // namespace Engine

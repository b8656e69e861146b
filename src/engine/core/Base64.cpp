/*
 * Packs bytes into Base64 digits and back through a small bit buffer, and uses both directions to
 * save and load a Bytes field. A FormatError met while loading is passed on through the reader's
 * Fail.
 */
#include "engine/core/Base64.h"

#include "engine/core/Errors.h"
#include "engine/core/Reader.h"

namespace Engine {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string ToBase64(std::span<const uint8_t> bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Bits that fill no digit wait for the next byte: 2 after the first, 4 after the second,
        // none after the third.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += ALPHABET[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0)
        text += ALPHABET[bits << (6 - bitCount) & 63];
    // The outer % 4 keeps a length that is already a multiple of four from gaining four signs.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

Bytes FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        throw FormatError("Base64 text comes in groups of four characters");
    // A third '=' stays in the text and fails the lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    Bytes bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        const size_t digit = ALPHABET.find(c);
        if (digit == ALPHABET.npos)
            throw FormatError("The text has a character that Base64 does not use");
        bits = bits << 6 | static_cast<uint32_t>(digit);
        bitCount += 6;
        // "QQ==" holds 12 bits: one byte, 0x41, and 4 bits that are dropped.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

void Codec<Bytes>::Read(Bytes& value, const Reader& reader) {
    try {
        value = reader.isNull() ? Bytes() : FromBase64(reader.AsText());
    } catch (const FormatError& error) {
        reader.Fail(error.what());
    }
}

void Codec<Bytes>::Write(const Bytes& value, const Writer& writer) {
    writer.Put(ToBase64(value));
}

} // namespace Engine

/*
 * Makes sprites from the first bytes of an SVG or PNG file, without decoding the picture. Load
 * sets the size to zero, lets the reader for the format fill it in, and then checks it, so the
 * readers can simply return when they find nothing. An SVG may also give a pivot and a border,
 * while a PNG keeps the defaults.
 */
#include "engine/graphics/Sprite.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

/// Enough for the root element of an SVG, with a comment before it.
constexpr std::size_t HEADER_BYTES = 2048;
constexpr float LARGEST_SIDE = 16384;

std::string ReadHeader(const std::filesystem::path& file) {
    std::string header(HEADER_BYTES, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(header.data(), HEADER_BYTES);
    // A short file leaves fewer bytes, and one that cannot be opened leaves none, which Load then
    // reports as having no usable size.
    header.resize(stream.gcount());
    return header;
}

/// The text between the quotes of an attribute; empty when the element has none of that name.
std::string_view Attribute(std::string_view element, std::string_view name) {
    // Starting at 1 guarantees a character before the match for the test below.
    for (std::size_t at = element.find(name, 1); at != element.npos; at = element.find(name, at + 1)) {
        const std::string_view rest = element.substr(at + name.size());
        // The blank before and the equals sign after keep "width" from matching inside
        // "stroke-width".
        if (element[at - 1] <= ' ' && (rest.starts_with("=\"") || rest.starts_with("='")))
            return rest.substr(2, rest.find(rest[1], 2) - 2);
    }
    return {};
}

// Collects the finite numbers and skips all else: "10, 20.5px" gives 10 and 20.5, so units are
// dropped.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc{} && std::isfinite(number))
            numbers.push_back(number);
        // A failed parse does not advance next, so the step of one character keeps the loop
        // moving.
        at = std::max(next, at + 1);
    }
    return numbers;
}

} // namespace

Ref<Sprite> Sprite::Load(const std::filesystem::path& file) {
    const Ref<Sprite> sprite = Make<Sprite>();
    sprite->m_File = file;
    // Setting the lowest bit keeps the id from ever being zero.
    sprite->m_Id = std::filesystem::hash_value(file) | 1;
    sprite->m_Size = {};
    if (file.extension() == ".svg")
        sprite->ReadSvgHeader(ReadHeader(file));
    else
        sprite->ReadPngHeader(ReadHeader(file));

    const Vec2 size = sprite->m_Size;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LARGEST_SIDE)
        throw ContentError(fmt::format("{}: the picture has no usable width and height", file.string()));
    return sprite;
}

// Shares the texture's file and id, but takes no pivot or border from it. Null gives a default
// sprite.
Ref<Sprite> Sprite::Create(const Texture* texture) {
    const Ref<Sprite> sprite = Make<Sprite>();
    if (texture) {
        sprite->setName(texture->name());
        sprite->m_File = texture->file();
        sprite->m_Id = texture->id();
        sprite->m_Size = texture->size();
    }
    return sprite;
}

// The pivot becomes the origin: 2 by 1 units with a pivot of (0.5, 0) span (-1, 0) to (1, 1).
Rect Sprite::bounds() const {
    const Vec2 size = m_Size / PIXELS_PER_UNIT;
    return Rect::Between(-m_Pivot * size, (1.0f - m_Pivot) * size);
}

void Sprite::ReadSvgHeader(std::string_view header) {
    // When there is no such element, min turns npos into the full length, which leaves an empty
    // header.
    header.remove_prefix(std::min(header.find("<svg"), header.size()));
    const std::string_view root = header.substr(0, header.find('>'));

    const std::vector<float> width = Numbers(Attribute(root, "width"));
    const std::vector<float> height = Numbers(Attribute(root, "height"));
    if (!width.empty() && !height.empty())
        m_Size = {width[0], height[0]};

    if (const std::vector<float> pivot = Numbers(Attribute(root, "data-pivot")); pivot.size() == 2)
        m_Pivot = {pivot[0], pivot[1]};

    std::vector<float> border = Numbers(Attribute(root, "data-border"));
    // One number stands for all four sides; a count other than one or four leaves the border
    // alone.
    if (border.size() == 1)
        border.resize(4, border[0]);
    if (border.size() == 4)
        m_Border = {border[0], border[1], border[2], border[3]};
}

void Sprite::ReadPngHeader(std::string_view header) {
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    // The size fields end at byte 24, so a shorter header cannot be read.
    if (!header.starts_with("\x89PNG") || header.size() < HEIGHT_AT + 4)
        return;
    // Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640; without the unsigned cast, 128 could count as
    // negative.
    const auto bigEndian = [header](std::size_t at) {
        float value = 0;
        for (const char byte : header.substr(at, 4))
            value = value * 256 + static_cast<unsigned char>(byte);
        return value;
    };
    m_Size = {bigEndian(WIDTH_AT), bigEndian(HEIGHT_AT)};
}

} // namespace Engine

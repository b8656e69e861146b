/*
 * Decodes file bytes to UTF-8 and builds paths under the content folder. DecodeText picks the
 * encoding from the leading bytes, sends UTF-16 through a unit-by-unit conversion and copies other
 * bytes as they are, then strips the mark in one place. CreateFile and ProjectPathToFullPath both
 * start from streamingPathServer, while LoadNamed hands over to the bundle manager.
 */
#include "foundation/utils/AssetsUtils.h"

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Errors.h"
#include "runtime/assets/AssetBundleManager.h"

namespace QuilloTools::AssetsUtils {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

void AppendUtf8(std::string& text, char32_t character) {
    constexpr unsigned LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte: 0x20AC passes two of the three limits, so it becomes
    // E2 82 AC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(LEAD_BITS[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes, bool isBigEndian) {
    // An odd last byte is dropped.
    const std::size_t count = bytes.size() / 2;
    const auto unit = [&](std::size_t i) -> char32_t {
        return bytes[2 * i + !isBigEndian] << 8 | bytes[2 * i + isBigEndian];
    };
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t character = unit(i);
        // A pair makes one character, and the increment skips its second half: D83D DE00 gives
        // 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner becomes the replacement
        // character, since UTF-8 has no valid form for it.
        if (IsHighSurrogate(character) && i + 1 < count && IsLowSurrogate(unit(i + 1)))
            character = 0x10000 + ((character & 0x3FF) << 10) + (unit(++i) & 0x3FF);
        AppendUtf8(text, IsHighSurrogate(character) || IsLowSurrogate(character) ? REPLACEMENT_CHARACTER : character);
    }
    return text;
}

} // namespace

TextEncoding GetBytesEncodeType(std::span<const uint8_t> bytes) {
    switch (bytes.size() < 2 ? 0 : bytes[0] << 8 | bytes[1]) {
        case 0xEFBB:
            return TextEncoding::Utf8;
        case 0xFEFF:
            return TextEncoding::Utf16BigEndian;
        case 0xFFFE:
            return TextEncoding::Utf16LittleEndian;
        default:
            return TextEncoding::Default;
    }
}

std::string DecodeText(std::span<const uint8_t> bytes) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    const TextEncoding encoding = GetBytesEncodeType(bytes);
    const bool isUtf8 = encoding == TextEncoding::Default || encoding == TextEncoding::Utf8;
    std::string text =
        isUtf8 ? std::string(bytes.begin(), bytes.end()) : Utf16ToUtf8(bytes, encoding == TextEncoding::Utf16BigEndian);
    // All three bytes are compared, though two chose the encoding. A UTF-16 mark has become these
    // same bytes by now, so this removes it too.
    if (text.starts_with(MARK))
        text.erase(0, MARK.size());
    return text;
}

std::string streamingPathServer() {
    return Service<AssetStore>().contentFolder().string();
}

void CreateFile(std::string_view text, std::string_view pathName, bool isCover) {
    const std::string path = streamingPathServer().append(pathName);
    if (!isCover && std::filesystem::exists(path))
        return;
    // The flush comes before the test, so a failure to write out what is still buffered throws as
    // well.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush))
        throw Error("Can't write " + path);
}

std::filesystem::path ProjectPathToFullPath(std::string_view pathInProject) {
    constexpr std::string_view ROOT = "Assets/";
    if (const std::size_t position = pathInProject.find(ROOT); position != pathInProject.npos)
        pathInProject.remove_prefix(position + ROOT.size());
    return std::filesystem::path(streamingPathServer()) / pathInProject;
}

Ref<Object> LoadNamed(const std::string& name, const Type& type) {
    return AssetBundleManager::instance().LoadFromName(name, type);
}

} // namespace QuilloTools::AssetsUtils

#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "foundation/Framework.h"

namespace QuilloTools {

/// The default is UTF-8 without a byte-order mark.
enum class TextEncoding { Default, Utf8, Utf16BigEndian, Utf16LittleEndian };

namespace AssetsUtils {

/// By the first two bytes; fewer give the default.
TextEncoding GetBytesEncodeType(std::span<const uint8_t> bytes);
/// The bytes, in the encoding that they announce, as UTF-8 without a byte-order mark.
std::string DecodeText(std::span<const uint8_t> bytes);

/// The content folder, which is also the application's data folder.
std::string streamingPathServer();

/// `pathName` follows the data folder directly, so it starts with '/'. An existing file is replaced only if `isCover`.
void CreateFile(std::string_view text, std::string_view pathName, bool isCover);
/// What follows the first "Assets/" (all of the path without one), under the data folder.
std::filesystem::path ProjectPathToFullPath(std::string_view pathInProject);

/// Settings assets are written by hand: the running game makes none.
template <class T>
void MakeScriptableObject(const T&, std::string_view) {}

/// `AssetBundleManager::LoadFromName`, for the headers that it is itself built on.
Ref<Object> LoadNamed(const std::string& name, const Type& type);

} // namespace AssetsUtils
} // namespace QuilloTools

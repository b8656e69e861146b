#pragma once

#include <filesystem>

#include "engine/core/Base64.h"
#include "foundation/Framework.h"

/// Failures throw, and name the file.
namespace QuilloTools::FileUtils {

/// A path into an application package ("jar:…") can't be checked, and counts as existing.
bool Exists(const std::filesystem::path& path);
Bytes ReadAllBytes(const std::filesystem::path& path);
/// Makes the folder of `dest` if need be, but never overwrites.
void CopyFileTo(const std::filesystem::path& source, const std::filesystem::path& dest);

} // namespace QuilloTools::FileUtils

/*
 * Checks, reads and copies whole files, turning a short read into an error that names the path.
 */
#include "foundation/utils/FileUtils.h"

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace QuilloTools::FileUtils {

namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    // With an error code, a failed check gives false instead of throwing.
    std::error_code error;
    return path.string().starts_with("jar:") || fs::is_regular_file(path, error);
}

Bytes ReadAllBytes(const fs::path& path) {
    Bytes bytes(fs::file_size(path));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        throw Error("Can't read " + path.string());
    return bytes;
}

void CopyFileTo(const fs::path& source, const fs::path& dest) {
    // Made absolute first, because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(dest).parent_path());
    fs::copy_file(source, dest);
    Log::Info("Copy file from {0} to {1}", source.string(), dest.string());
}

} // namespace QuilloTools::FileUtils

/*
 * Replaces, moves and compares files so that a crash or a full disk leaves whole files behind, and
 * holds a lock on each folder in use. New bytes go to a draft beside the target, are synced, and
 * take the final name by a rename; the folder is synced after a replacement so that the new name
 * lasts too. The folder lock has to be taken first, since removing leftover drafts and the last
 * resort of a move both count on no other copy of the game working there.
 */
#include "engine/assets/SaveFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The folders that this process holds, by their device and inode, so that two paths to one folder share its lock.
/// A child forked from the process holds none of them: it inherits the descriptors, but it is another copy.
struct HeldFolder {
    pid_t process;
    // Weak, so that the map doesn't keep a folder locked: once the last owner lets go, this
    // expires and the next Take locks anew.
    std::weak_ptr<FolderLock> lock;
};

std::mutex heldFoldersMutex;
std::map<std::pair<dev_t, ino_t>, HeldFolder> heldFolders;

constexpr std::string_view DRAFT_MARK = ".draft-";
constexpr std::string_view DRAFT_LETTERS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// `DraftSuffix` and `IsDraftOf` share these three constants; if they came apart, drafts left by a
// crash would no longer be recognised and would pile up.
constexpr std::size_t DRAFT_SUFFIX_LENGTH = 8;

std::string DraftSuffix() {
    std::array<unsigned char, DRAFT_SUFFIX_LENGTH> noise{};
    if (getrandom(noise.data(), noise.size(), 0) != static_cast<ssize_t>(noise.size())) {
        // The name needs no secrecy, only to differ from the last one tried.
        static unsigned counter = 0;
        for (unsigned char& byte : noise)
            byte = static_cast<unsigned char>(getpid() + ++counter * 31);
    }
    std::string suffix;
    // A byte of 200 gives 200 % 62 = 14, the letter "e".
    for (const unsigned char byte : noise)
        suffix += DRAFT_LETTERS[byte % DRAFT_LETTERS.size()];
    return suffix;
}

// For "preferences.json", "preferences.json.draft-a1B2c3D4" is a draft, while a suffix of any
// other length or with a dash in it is not, so that file is left alone.
bool IsDraftOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file))
        return false;
    name.remove_prefix(file.size());
    if (!name.starts_with(DRAFT_MARK))
        return false;
    name.remove_prefix(DRAFT_MARK.size());
    const auto isLetter = [](char letter) { return DRAFT_LETTERS.find(letter) != std::string_view::npos; };
    return name.size() == DRAFT_SUFFIX_LENGTH && std::ranges::all_of(name, isLetter);
}

/// Writes it all, or gives the error of the first write that failed.
int WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        // A write that takes nothing is treated as a full disk, as the loop would otherwise never
        // end.
        if (count <= 0)
            return count < 0 ? errno : ENOSPC;
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

} // namespace

std::shared_ptr<FolderLock> FolderLock::Take(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "it can't be opened");
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        throw std::system_error(error, std::generic_category(), "it can't be opened");
    }
    // Held until the new lock is in the map. Otherwise two threads could both find no lock, and
    // the second would be refused by its own process as though it were another copy.
    const std::lock_guard guard(heldFoldersMutex);
    HeldFolder& held = heldFolders[{status.st_dev, status.st_ino}];
    if (std::shared_ptr<FolderLock> lock = held.lock.lock(); lock && held.process == getpid()) {
        // An flock belongs to the opening that took it, so closing this second descriptor doesn't
        // release the lock held through the first.
        close(descriptor);
        return lock;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            close(descriptor);
            // The whole path, since the player may have given it from anywhere.
            std::error_code ignored;
            const fs::path whole = fs::absolute(folder, ignored).lexically_normal();
            const std::string why =
                fmt::format("Another copy of the game uses the saves in {}, so this one doesn't start", whole.string());
            Log::Error("{}", why);
            throw LoggedError(why);
        }
        Log::Warning("The folder {} can't be locked, so nothing keeps another copy of the game from saving there: {}",
                     folder.string(), std::strerror(errno));
    }
    auto lock = std::make_shared<FolderLock>(descriptor);
    held = {getpid(), lock};
    return lock;
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

namespace SaveFiles {

// Follows links, so it gives the mode of the file linked to. None leaves a new draft with the
// default mode, 0666 less the umask.
std::optional<mode_t> ModeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode & 07777;
}

// The caller owns the draft that is returned and has to rename or unlink it; on failure it is
// already removed. It lies in the file's own folder because a rename can't cross file systems.
fs::path WriteDraft(const fs::path& file, std::string_view text, std::optional<mode_t> mode) {
    fs::path draft;
    int descriptor = -1;
    while (descriptor < 0) {
        draft = fmt::format("{}{}{}", file.string(), DRAFT_MARK, DraftSuffix());
        descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            throw std::system_error(errno, std::generic_category());
    }
    // Set by `fchmod`, as the umask would cut a mode given to `open`. From here the first error is
    // kept and the later steps are skipped, but the descriptor is closed in every case.
    int error = mode && fchmod(descriptor, *mode) != 0 ? errno : 0;
    if (error == 0)
        error = WriteAll(descriptor, text);
    // Before any rename, or a power failure could leave the final name on a file whose bytes never
    // reached the disk.
    if (error == 0 && fsync(descriptor) != 0)
        error = errno;
    if (close(descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return draft;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

void Replace(const fs::path& file, std::string_view text) {
    const fs::path draft = WriteDraft(file, text, ModeOf(file));
    if (rename(draft.c_str(), file.c_str()) != 0) {
        const int error = errno;
        unlink(draft.c_str());
        throw std::system_error(error, std::generic_category());
    }
    SyncFolder(file.parent_path());
}

// False means that the new name is taken and the source is untouched, so the caller can try the
// next number.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw std::system_error(errno, std::generic_category());
    // The file system can't refuse to replace in a rename, but a hard link refuses in one step too.
    if (link(from.c_str(), to.c_str()) == 0) {
        // Between the link and this the file has both names, so a crash here loses no bytes.
        unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // Nor has it hard links. The folder is locked, so no one else of the game makes a file there meanwhile.
    struct stat status {};
    // Looks at the name itself, so that even a link leading nowhere counts as taken.
    if (lstat(to.c_str(), &status) == 0 || errno != ENOENT)
        return false;
    if (rename(from.c_str(), to.c_str()) != 0)
        throw std::system_error(errno, std::generic_category());
    return true;
}

void RemoveDrafts(const fs::path& file) {
    const std::string name = file.filename().string();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (IsDraftOf(entry.path().filename().string(), name) && entry.is_regular_file(error) &&
            !entry.is_symlink(error))
            unlink(entry.path().c_str());
    }
}

// Any failure gives false, so doubt leads to one more copy rather than to trusting one that may
// differ. The size is compared first, and a link is never a match.
bool Holds(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    bool isSame = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                  static_cast<std::size_t>(status.st_size) == bytes.size();
    // A piece at a time, so that a large copy costs no memory.
    std::array<char, 65536> piece{};
    while (isSame && !bytes.empty()) {
        const ssize_t count = read(descriptor, piece.data(), std::min(piece.size(), bytes.size()));
        // A file that ends early gives a count of 0, and so differs.
        isSame = count > 0 && bytes.starts_with(std::string_view(piece.data(), static_cast<std::size_t>(count)));
        if (isSame)
            bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    close(descriptor);
    return isSame;
}

bool MayWrite(const fs::path& path) {
    // The mode is checked as well because root passes the access check even on a file marked 0444.
    // A missing path gives false, so a caller has to tell that case apart first.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) != 0 &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Makes renames in the folder last through a power failure. Errors are ignored, since the rename
// has already taken effect.
void SyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace SaveFiles
} // namespace Engine

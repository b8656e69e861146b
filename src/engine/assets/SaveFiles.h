#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Keeps a save folder to this process, so that no other copy of the game writes it meanwhile. The system frees it
/// however the process ends, and it leaves no file behind. Everyone in the process who holds the same folder shares
/// one, so that a second reader of the saves in the same run doesn't shut out the first.
class FolderLock {
public:
    /// Throws `LoggedError`, with the reason logged, where another process holds the folder, and a system error where
    /// the folder can't be opened. Where the file system can't lock at all, that is logged as a warning and the folder
    /// is held anyway.
    static std::shared_ptr<FolderLock> Take(const std::filesystem::path& folder);

    explicit FolderLock(int descriptor) : m_Descriptor(descriptor) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int m_Descriptor;
};

/// Nothing at any name beside a save file redirects or breaks its writing: each write goes to a draft of its own, made
/// new, which is then moved into place.
namespace SaveFiles {

/// The permissions that a file replacing `file` gets: those of `file`, or none where there is no file, so that a new
/// one gets what the umask allows.
std::optional<mode_t> ModeOf(const std::filesystem::path& file);

/// Writes the whole text to a new file of its own beside `file`, named after it, and makes it last on the disk. Where
/// any step fails, it removes what it began and throws the error of the first step that failed, since that one tells
/// the cause: a full disk fails the write, and a later step would report something else.
std::filesystem::path WriteDraft(const std::filesystem::path& file, std::string_view text, std::optional<mode_t> mode);

/// Replaces the file whole with the text, so that whenever the power fails it is either the old or the new one.
void Replace(const std::filesystem::path& file, std::string_view text);

/// Moves a file to a name where nothing is yet; false, leaving both as they are, where something is.
bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes the drafts of `file` that a crash left: only regular files whose names are exactly a draft's.
void RemoveDrafts(const std::filesystem::path& file);

/// Whether the file holds exactly these bytes; false where it can't be read.
bool Holds(const std::filesystem::path& file, std::string_view bytes);

/// Whether this process may write the file or folder, and its owner has not made it read-only. Where the process may
/// write anything, as the superuser may, the permissions still tell what the owner meant.
bool MayWrite(const std::filesystem::path& path);

/// Makes a rename in the folder last. Not every file system can, and the file is whole either way.
void SyncFolder(const std::filesystem::path& folder);

} // namespace SaveFiles
} // namespace Engine

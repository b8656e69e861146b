#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class FolderLock;
namespace SaveText {
struct Entry;
}

/// The player's key/value store, `Service<Preferences>()`. Until it is opened it lives in memory only.
///
/// Callers never flush: the engine does, at the end of each frame and at shutdown. A frame's changes reach the disk
/// together, and whenever the power fails the file is either the old one or the new one.
class Preferences : public Object {
public:
    Preferences();
    ~Preferences() override;

    /// Reads "preferences.json" in the folder, making the folder where there is none. An entry that is no text, or
    /// whose line can't be read where the whole file can't, is damaged: it is logged and left out as `MarkDamaged`
    /// leaves it, and the rest is read. An entry written twice, or with bytes that are no UTF-8, is read as
    /// `MarkMended` says. A file of which no entry can be read is logged and set aside under another name. Where the
    /// file can't be opened, is no file, is larger than any save the game writes, or it or its folder is read-only,
    /// that is logged, it is left as it is, and nothing is saved.
    ///
    /// Where "preferences.json" is a link, the file that it finally names is read and replaced, and the link is kept.
    /// Throws `LoggedError` where another copy of the game holds the folder, or the folder of that file.
    void Open(const std::filesystem::path& folder);
    /// Empty until it is opened.
    std::filesystem::path folder() const { return m_Folder; }

    bool HasKey(std::string_view key) const { return m_Entries.contains(key); }
    /// The names of the entries, in order.
    std::vector<std::string> keys() const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Moves the file out of the way under a name that tells what it is, as "preferences.json.unreadable-1", so that
    /// nothing is written over it; the entries stay in memory, and are what the file holds at the next write. Where the
    /// save is a link, its bytes are copied instead, so that the link stays. Gives the path of the copy, or none when
    /// there is no file or nothing is saved. Where the latest copy of the kind holds the same bytes, no other is made,
    /// and that one is given. When it can't be moved, that is logged and nothing will be saved.
    std::optional<std::filesystem::path> SetAside(std::string_view label);

    /// The entry can't be read, so it is left out, and the file is mended as `MarkMended` says.
    void MarkDamaged(std::string_view key);
    /// Something that the file holds is of no use to the game, which has left it out or put its own in its place. The
    /// file as it was read is kept beside it, as "preferences.json.damaged-1" with a warning, and the mended file is
    /// written at the end of this frame, so that the next start finds nothing to mend however little else changes.
    /// Only the latest few such copies are kept, and none that is the same as the latest.
    void MarkMended();

    /// Writes the file if anything changed. A failure is logged and keeps the old file; the next change, or the
    /// shutdown, tries again.
    void Flush();

private:
    /// Reads the entries from `m_AsRead`: the whole, or where that can't be read, each line that still can.
    void ReadEntries();
    /// The game writes one entry a line, so that damage to the frame costs only the entries on the lines that it
    /// touched. Sets the file aside when not one entry can be read.
    void ReadEachLine(std::string_view why);
    /// Leaves a file that is no save of the game, as one of far too many entries, as it is, and saves nothing.
    void RefuseToRead(std::string_view why);
    /// The keys read so far, each with whether it was told that the file holds it more than once.
    using KeysRead = std::map<std::string, bool, std::less<>>;
    /// Keeps an entry as read; the last text of those with one key is the one read, so that a damaged copy takes
    /// nothing from one that can be read. `keysRead` tells an entry written twice.
    void KeepEntry(SaveText::Entry entry, KeysRead& keysRead);
    /// Keeps the folder from other copies of the game; false, saying why, where it can't be opened.
    bool TakeFolder(const std::filesystem::path& folder);
    /// Whether the saves may be written, saying why not where they may not.
    bool MaySave() const;
    /// Keeps a copy of the file as it was read before the first write after it was mended; false when it can't, and
    /// nothing is saved.
    bool KeepFileAsRead();

    std::filesystem::path m_Folder;
    /// "preferences.json" in the folder, as the player knows it.
    std::filesystem::path m_File;
    /// The file that it finally names where it is a link, and otherwise the same.
    std::filesystem::path m_Target;
    std::vector<std::shared_ptr<FolderLock>> m_Locks;
    std::map<std::string, std::string, std::less<>> m_Entries;
    /// The bytes of the file as it is on disk: as they were read, and then as they were last written.
    std::string m_AsRead;
    bool m_MaySave = false;
    /// What the file holds has been mended, and a copy of it is due before the next write.
    bool m_IsMended = false;
    bool m_IsChanged = false;
    bool m_HasWriteFailed = false;
    /// Why the last write failed, so that a failure that stays is logged once rather than at every change.
    std::string m_WriteFailure;
};

} // namespace Engine

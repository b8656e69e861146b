#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace Engine {

/// The player's key/value store, `Service<Preferences>()`. Until it is opened it lives in memory only.
///
/// Callers never flush: the engine does, at the end of each frame and at shutdown. A frame's changes reach the disk
/// together, and whenever the power fails the file is either the old one or the new one.
class Preferences : public Object {
public:
    Preferences();
    ~Preferences() override;

    /// Reads "preferences.json" in the folder. A file that can't be read is logged and set aside under another name. An
    /// entry that is no text is damaged: it is logged and left out, and the rest is read.
    void Open(const std::filesystem::path& folder);
    /// Empty until it is opened.
    std::filesystem::path folder() const { return m_File.parent_path(); }

    bool HasKey(std::string_view key) const { return m_Entries.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view text);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Moves the file out of the way under a name that tells what it is, as "preferences.json.unreadable-1", so that
    /// nothing is written over it; the entries stay in memory. Gives its new path, or none when there is no file. When
    /// it can't be moved, that is logged and nothing will be saved.
    std::optional<std::filesystem::path> SetAside(std::string_view label);

    /// The entry, as it is now, can't be read. Before a save writes anything else over it, the file as it was is kept
    /// beside it, as "preferences.json.damaged-1", with a warning. Only the latest few such copies are kept.
    void MarkDamaged(std::string_view key);

    /// Writes the file if anything changed. A failure is logged and keeps the old file; the next change, or the
    /// shutdown, tries again.
    void Flush();

private:
    /// Keeps a copy of the file before a flush writes over a damaged entry; false when it can't, and nothing is saved.
    bool KeepDamagedEntries();
    bool IsDamagedEntryChanged() const;

    std::filesystem::path m_File;
    std::map<std::string, std::string, std::less<>> m_Entries;
    /// The damaged entries that the file still holds, with their text; none for one that is no text.
    std::map<std::string, std::optional<std::string>, std::less<>> m_Damaged;
    bool m_IsChanged = false;
    bool m_HasWriteFailed = false;
};

} // namespace Engine

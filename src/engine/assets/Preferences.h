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

    /// Reads "preferences.json" in the folder. A file that can't be read is logged and set aside under another name.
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

    /// Writes the file if anything changed. A failure is logged and keeps the old file; the next change, or the
    /// shutdown, tries again.
    void Flush();

private:
    std::filesystem::path m_File;
    std::map<std::string, std::string, std::less<>> m_Entries;
    bool m_IsChanged = false;
    bool m_HasWriteFailed = false;
};

} // namespace Engine

#pragma once

#include <string_view>

/// The entries that the game keeps in the preferences beside its data objects, which are saved under their own names.
/// Every other entry is one that the game neither reads nor writes, and is left out when the saves are read.
namespace QuilloTools::SavedEntries {

/// The version of the data objects' saves.
inline constexpr std::string_view datasVersion = "DatasVersion";
inline constexpr std::string_view isAutoPlay = "IsAutoPlay";
/// The chart and the difficulty last tried in the editor's mode.
inline constexpr std::string_view editorModeIndex = "EditorModeIndex";
inline constexpr std::string_view editorModeDifficulty = "EditorModeDifficulty";
/// The charts that this device has read.
inline constexpr std::string_view chartNames = "BmsNames";

inline constexpr std::string_view all[] = {datasVersion, isAutoPlay, editorModeIndex, editorModeDifficulty, chartNames};

} // namespace QuilloTools::SavedEntries

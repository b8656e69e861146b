#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::SaveText {

/// Far more entries than the game writes, about ten, whether their keys differ or repeat. A file of more would cost
/// memory and a warning for each, so it is refused as one that can't be opened.
inline constexpr std::size_t LARGEST_ENTRY_COUNT = 1000;

/// An entry of the save, `"key": "text"`, as read.
struct Entry {
    std::string key;
    /// None where the entry holds something other than a text.
    std::optional<std::string> text;
    /// What it holds instead, as "a list".
    std::string_view kind;
    /// Damage left bytes in its key or text that are no UTF-8, which are replaced.
    bool isMended = false;
};

/// The entries of a file that can be read whole, or why it can't.
struct WholeFile {
    std::vector<Entry> entries;
    /// Empty where the whole file can be read.
    std::string why;
    /// It holds more keys than `LARGEST_ENTRY_COUNT`, and reading stopped there.
    bool isTooMany = false;
};

/// Reads the file as the record of entries that JSON makes of it. It holds no more than the entries besides the file,
/// however many blanks it has, and a value that is no text is passed over rather than kept.
WholeFile ReadWholeFile(std::string_view file);

/// A line of the file as the game writes it: an entry, `"key": "text",`, with the blanks, braces and commas of the
/// frame around it.
struct LineRead {
    /// Only texts: a line that holds anything else can't be read.
    std::vector<Entry> entries;
    /// What can't be read, from where it starts; empty when the whole line can.
    std::string_view rest;
};

/// Reads the entries on a line. There may be more than one, where damage has taken a line break.
LineRead ReadLine(std::string_view line);

/// The key of the entry that damage left in what remains of a line, where it can still be read.
std::optional<std::string> KeyIn(std::string_view rest);

/// The file as the game writes it: one entry a line, in the order of their keys, as JSON with an indent of two. It
/// costs no more memory than the text itself, where a JSON value of the entries would cost their copy too.
std::string WriteFile(const std::map<std::string, std::string, std::less<>>& entries);

} // namespace Engine::SaveText

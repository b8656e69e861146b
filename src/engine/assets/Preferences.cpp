#include "engine/assets/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Utf8.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Writes the whole file, or removes what it began: a file cut short by a full disk is of no use to anyone. The error
/// is that of the first step that failed, since it tells the cause: a full disk fails the write or the flush, and a
/// later step on the same file would report something else.
void WriteToDisk(const fs::path& path, std::string_view text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::system_error(errno, std::generic_category());
    const bool isWritten = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0 &&
                           fsync(fileno(file)) == 0;
    const int writeError = errno;
    const bool isClosed = std::fclose(file) == 0;
    if (isWritten && isClosed)
        return;
    const int cause = isWritten ? errno : writeError;
    std::error_code ignored;
    fs::remove(path, ignored);
    throw std::system_error(cause, std::generic_category());
}

/// Makes a rename in the folder last. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

/// The copies of a file damaged at every start would fill the disk.
constexpr int KEPT_DAMAGED_COPIES = 3;
constexpr std::string_view DAMAGED = "damaged";
constexpr std::string_view UNREADABLE = "unreadable";

constexpr int LARGEST_COPY_NUMBER = 999'999'999;

/// The number of a copy as the game names one: 1 and up, in digits with no sign, blank or leading zero, and below a
/// billion, so that the next number can't overflow. Any other name beside the file is none of the game's copies, and is
/// neither counted, renumbered nor removed.
std::optional<int> NumberOfCopy(std::string_view digits) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' || !std::ranges::all_of(digits, isDigit))
        return std::nullopt;
    return TryParseInt(digits);
}

/// The numbers of the files that are set aside as "preferences.json.LABEL-N", lowest first.
std::vector<int> NumbersAside(const fs::path& file, std::string_view label) {
    const std::string prefix = fmt::format("{}.{}-", file.filename().string(), label);
    std::vector<int> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        if (const std::optional<int> number = NumberOfCopy(std::string_view(name).substr(prefix.size())))
            numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

fs::path AsideName(const fs::path& file, std::string_view label, int number) {
    return fmt::format("{}.{}-{}", file.string(), label, number);
}

/// A file damaged at every start is set aside every time, so only the latest few copies of damage are kept.
void RemoveOldestDamage(const fs::path& file, std::string_view label) {
    if (label != DAMAGED && label != UNREADABLE)
        return;
    const std::vector<int> numbers = NumbersAside(file, label);
    std::error_code error;
    for (std::size_t index = 0; index + KEPT_DAMAGED_COPIES < numbers.size(); ++index)
        fs::remove(AsideName(file, label, numbers[index]), error);
}

/// Gives the copies the numbers from 1 up, in the order that they had, and tells the numbers that they have then.
std::vector<int> NumberAnew(const fs::path& file, std::string_view label, const std::vector<int>& numbers) {
    std::vector<int> renumbered;
    for (const int number : numbers) {
        const int next = static_cast<int>(renumbered.size()) + 1;
        std::error_code error;
        fs::rename(AsideName(file, label, number), AsideName(file, label, next), error);
        renumbered.push_back(error ? number : next);
    }
    return renumbered;
}

/// After the highest number taken, so that the latest copy is always the highest. Where the highest is the last that a
/// copy can have, the copies are numbered anew from 1 first, so that none is written over.
fs::path NextAside(const fs::path& file, std::string_view label) {
    std::vector<int> numbers = NumbersAside(file, label);
    if (!numbers.empty() && numbers.back() == LARGEST_COPY_NUMBER)
        numbers = NumberAnew(file, label, numbers);
    return AsideName(file, label, numbers.empty() ? 1 : numbers.back() + 1);
}

/// Damage to a byte inside an entry's text, leaving one that is no UTF-8 or a bare control character, makes the whole
/// file no JSON. Such bytes are replaced, so that only the entry is lost, as any damaged one.
std::string MendTexts(std::string_view file) {
    std::string mended;
    mended.reserve(file.size());
    bool isInText = false;
    for (std::size_t at = 0; at < file.size(); ++at) {
        const char letter = file[at];
        const auto code = static_cast<unsigned char>(letter);
        if (isInText && letter == '\\') {
            // A damaged byte after it is mended alone.
            if (at + 1 < file.size() && file[at + 1] >= 0x20)
                mended += file.substr(at++, 2);
        } else if (!isInText || (code >= 0x20 && code < 0x80)) {
            mended += letter;
            isInText = isInText != (letter == '"');
        } else if (code < 0x20) {
            mended += fmt::format("\\u{:04x}", code);
        } else if (const std::size_t length = Utf8Length(file.substr(at))) {
            mended += file.substr(at, length);
            at += length - 1;
        } else {
            mended += "\uFFFD";
        }
    }
    return mended;
}

std::string_view KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "a record";
        case nlohmann::json::value_t::string:
            return "a text";
        default:
            return "a number";
    }
}

/// What is in the place of the saves, where it is not a file that can be read.
void RefuseAllButAFile(const struct stat& status) {
    if (S_ISREG(status.st_mode))
        return;
    const std::string_view kind = S_ISDIR(status.st_mode)                              ? "a folder"
                                  : S_ISFIFO(status.st_mode)                           ? "a named pipe"
                                  : S_ISSOCK(status.st_mode)                           ? "a socket"
                                  : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "a device"
                                                                                       : "something else";
    throw std::runtime_error(fmt::format("it is {} where a file belongs", kind));
}

/// Closes the file when the reading ends, however it ends.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0)
            close(descriptor);
    }
};

/// The bytes of the file, or none where there is nothing. Anything else that keeps it from being read is a fault of the
/// file system rather than damage, and throws, saying why. Only a file is read, and no further than its size, so that
/// a pipe can't hang the start and a device can't fill the memory.
std::optional<std::string> ReadRegularFile(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "it can't be reached");
    }
    if (stat(path.c_str(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), "it is a link that can't be followed");
    RefuseAllButAFile(status);
    // Without waiting, in case a pipe has taken its place since.
    const OpenFile file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "it can't be opened");
    if (fstat(file.descriptor, &status) != 0)
        throw std::system_error(errno, std::generic_category(), "it can't be opened");
    RefuseAllButAFile(status);
    // A byte more than its size, to find its end.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t count = read(file.descriptor, bytes.data() + length, bytes.size() - length);
        if (count == 0)
            break;
        if (count > 0)
            length += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "reading it failed");
    }
    if (length == bytes.size())
        throw std::runtime_error("it holds more than its size says, as no file on a disk does");
    bytes.resize(length);
    return bytes;
}

/// A bare control byte counts as a blank between the parts of an entry: damage may leave one where a line break was.
void SkipBlanks(std::string_view& line) {
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ')
        line.remove_prefix(1);
}

/// Takes the text that starts the line, and the blanks after it; none where no whole text does.
std::optional<std::string> TakeText(std::string_view& line) {
    if (!line.starts_with('"'))
        return std::nullopt;
    std::size_t end = 1;
    while (end < line.size() && line[end] != '"')
        end += line[end] == '\\' ? 2 : 1;
    if (end >= line.size())
        return std::nullopt;
    const std::string_view quoted = line.substr(0, end + 1);
    const nlohmann::json text = nlohmann::json::parse(quoted.begin(), quoted.end(), nullptr, false);
    if (!text.is_string())
        return std::nullopt;
    line.remove_prefix(quoted.size());
    SkipBlanks(line);
    return text.get<std::string>();
}

/// The blanks, braces and commas between entries.
bool IsFrame(char letter) {
    return static_cast<unsigned char>(letter) <= ' ' || letter == '{' || letter == '}' || letter == ',';
}

/// A line of the file as the game writes it: an entry, `"key": "text",`, with the blanks, braces and commas of the
/// frame around it.
struct LineRead {
    std::vector<std::pair<std::string, std::string>> entries;
    /// What can't be read, from where it starts; empty when the whole line can.
    std::string_view rest;
};

/// Reads the entries on a line, after its texts are mended. There may be more than one, where damage has taken a line
/// break.
LineRead ReadLine(std::string_view line) {
    LineRead read;
    while (true) {
        while (!line.empty() && IsFrame(line.front()))
            line.remove_prefix(1);
        if (line.empty())
            return read;
        std::string_view rest = line;
        std::optional<std::string> key = TakeText(rest);
        std::optional<std::string> text;
        if (key && rest.starts_with(':')) {
            rest.remove_prefix(1);
            SkipBlanks(rest);
            text = TakeText(rest);
        }
        if (!text || !(rest.empty() || rest.starts_with(',') || rest.starts_with('}'))) {
            read.rest = line;
            return read;
        }
        read.entries.emplace_back(std::move(*key), std::move(*text));
        line = rest;
    }
}

/// The key of the entry that damage left in what remains of a line, where it can still be read.
std::optional<std::string> KeyIn(std::string_view rest) {
    const std::size_t quote = rest.find('"');
    if (quote == std::string_view::npos)
        return std::nullopt;
    rest.remove_prefix(quote);
    std::optional<std::string> key = TakeText(rest);
    return key && rest.starts_with(':') ? key : std::nullopt;
}

void ReplaceFile(const fs::path& path, std::string_view text) {
    const fs::path draft = path.string() + ".new";
    fs::create_directories(path.parent_path());
    WriteToDisk(draft, text);
    fs::rename(draft, path);
    SyncFolder(path.parent_path());
}

} // namespace

Preferences::Preferences() {
    FrameLoop::On(FramePhase::FrameEnd).Add(this, [this] { Flush(); });
}

Preferences::~Preferences() {
    m_IsChanged |= m_HasWriteFailed;
    Flush();
}

void Preferences::Open(const fs::path& folder) {
    Flush();
    m_File = folder / "preferences.json";
    m_Entries.clear();
    m_AsRead.clear();
    m_IsMended = false;
    try {
        std::optional<std::string> bytes = ReadRegularFile(m_File);
        if (!bytes)
            return;
        m_AsRead = std::move(*bytes);
    } catch (const std::exception& error) {
        Log::Error("Can't read {}, so it is left as it is and nothing will be saved: {}", m_File.string(),
                   error.what());
        m_File.clear();
        return;
    }
    ReadEntries();
}

void Preferences::ReadEntries() {
    nlohmann::json file;
    try {
        file = nlohmann::json::parse(MendTexts(m_AsRead));
    } catch (const std::exception& error) {
        // The parser quotes what it read last, which may be an entry of some megabytes.
        const std::string_view why = error.what();
        return ReadEachLine(why.substr(0, why.find("; last read")));
    }
    if (!file.is_object())
        return ReadEachLine(fmt::format("it holds {} where entries belong", KindOf(file)));
    for (auto& [key, value] : file.items()) {
        if (value.is_string()) {
            m_Entries[key] = std::move(value.get_ref<std::string&>());
            continue;
        }
        Log::Error("The saved entry \"{}\" is damaged, so it is left out: it holds {} where a text belongs", key,
                   KindOf(value));
        MarkMended();
    }
}

void Preferences::ReadEachLine(std::string_view why) {
    std::vector<std::string> losses;
    for (std::size_t start = 0, number = 1; start <= m_AsRead.size(); ++number) {
        const std::size_t end = std::min(m_AsRead.find('\n', start), m_AsRead.size());
        const std::string mended = MendTexts(std::string_view(m_AsRead).substr(start, end - start));
        start = end + 1;
        LineRead line = ReadLine(mended);
        if (line.rest.empty()) {
            for (auto& [key, text] : line.entries)
                m_Entries[std::move(key)] = std::move(text);
            continue;
        }
        std::vector<std::string> keys;
        for (auto& [key, text] : line.entries)
            keys.push_back(std::move(key));
        if (std::optional<std::string> key = KeyIn(line.rest))
            keys.push_back(std::move(*key));
        for (const std::string& key : keys)
            losses.push_back(fmt::format("The saved entry \"{}\" is damaged, so it is left out: line {} can't be read",
                                         key, number));
        if (keys.empty() && line.rest.find('"') != std::string_view::npos)
            losses.push_back(
                fmt::format("Line {} of {} can't be read, so what it holds is left out", number, m_File.string()));
    }
    if (m_Entries.empty()) {
        if (const std::optional<fs::path> aside = SetAside(UNREADABLE))
            Log::Error("Can't read {}, which is now kept as {}: {}", m_File.string(), aside->string(), why);
        return;
    }
    for (const std::string& loss : losses)
        Log::Error("{}", loss);
    if (losses.empty())
        Log::Warning("The frame of {} is damaged, but each of its entries can be read: {}", m_File.string(), why);
    MarkMended();
}

std::vector<std::string> Preferences::keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Entries.size());
    for (const auto& [key, text] : m_Entries)
        keys.push_back(key);
    return keys;
}

void Preferences::MarkDamaged(std::string_view key) {
    if (const auto entry = m_Entries.find(key); entry != m_Entries.end()) {
        m_Entries.erase(entry);
        MarkMended();
    }
}

void Preferences::MarkMended() {
    m_IsMended = true;
    m_IsChanged = true;
}

bool Preferences::KeepFileAsRead() {
    if (!m_IsMended)
        return true;
    const fs::path copy = NextAside(m_File, DAMAGED);
    try {
        WriteToDisk(copy, m_AsRead);
    } catch (const std::exception& error) {
        Log::Error(
            "Can't keep a copy of {} before what the game couldn't use is written over, so nothing will be "
            "saved: {}",
            m_File.string(), error.what());
        m_File.clear();
        return false;
    }
    SyncFolder(copy.parent_path());
    Log::Warning(
        "The saves held what the game couldn't use, so before it is written over the file as it was is kept "
        "as {}",
        copy.string());
    m_IsMended = false;
    RemoveOldestDamage(m_File, DAMAGED);
    return true;
}

std::optional<fs::path> Preferences::SetAside(std::string_view label) {
    std::error_code error;
    if (m_File.empty() || !fs::exists(m_File, error))
        return std::nullopt;
    const fs::path aside = NextAside(m_File, label);
    fs::rename(m_File, aside, error);
    if (error) {
        Log::Error("Can't move {} out of the way, so nothing will be saved: {}", m_File.string(), error.message());
        m_File.clear();
        return std::nullopt;
    }
    SyncFolder(aside.parent_path());
    m_AsRead.clear();
    m_IsMended = false;
    RemoveOldestDamage(m_File, label);
    return aside;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto entry = m_Entries.find(key);
    return entry == m_Entries.end() ? std::string(fallback) : entry->second;
}

void Preferences::SetString(std::string_view key, std::string_view text) {
    const auto [entry, isNew] = m_Entries.try_emplace(std::string(key));
    m_IsChanged |= isNew || entry->second != text;
    entry->second = text;
}

void Preferences::DeleteKey(std::string_view key) {
    m_IsChanged |= m_Entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    m_IsChanged |= !m_Entries.empty();
    m_Entries.clear();
}

void Preferences::Flush() {
    if (!std::exchange(m_IsChanged, false) || m_File.empty() || !KeepFileAsRead())
        return;
    const std::string text = nlohmann::json(m_Entries).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    m_HasWriteFailed = !Guarded("Can't save " + m_File.string(), [&] { ReplaceFile(m_File, text); });
    if (!m_HasWriteFailed)
        m_AsRead = text;
}

} // namespace Engine

#include "engine/assets/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/assets/SaveFiles.h"
#include "engine/assets/SaveText.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FILE_NAME = "preferences.json";

/// Well above any save that a player reaches: 100,000 notices, kept by one who never opens the post, take 20 MB.
/// Reading a larger file could cost more memory than the machine has, so it is refused as one that can't be opened.
constexpr std::size_t LARGEST_SAVE_MIB = 128;
constexpr std::size_t LARGEST_SAVE = LARGEST_SAVE_MIB * 1024 * 1024;

/// The copies of a file damaged at every start, or set aside at every start, would fill the disk.
constexpr int KEPT_COPIES = 3;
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

/// What is at a copy's name, "preferences.json.LABEL-N". Only a regular file is a copy that the game may move or
/// remove; anything else keeps its number from being given again.
struct Aside {
    int number;
    bool isCopy;
};

/// Lowest first.
std::vector<Aside> AsidesOf(const fs::path& file, std::string_view label) {
    const std::string prefix = fmt::format("{}.{}-", file.filename().string(), label);
    std::vector<Aside> asides;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        if (const std::optional<int> number = NumberOfCopy(std::string_view(name).substr(prefix.size())))
            asides.push_back({*number, entry.is_regular_file(error) && !entry.is_symlink(error)});
    }
    std::ranges::sort(asides, {}, &Aside::number);
    return asides;
}

fs::path AsideName(const fs::path& file, std::string_view label, int number) {
    return fmt::format("{}.{}-{}", file.string(), label, number);
}

/// The latest copy of the kind, if there is one.
std::optional<fs::path> LatestAside(const fs::path& file, std::string_view label) {
    const std::vector<Aside> asides = AsidesOf(file, label);
    const auto latest = std::ranges::find_if(asides.rbegin(), asides.rend(), &Aside::isCopy);
    if (latest == asides.rend())
        return std::nullopt;
    return AsideName(file, label, latest->number);
}

/// The latest copy of the kind where it holds these bytes already, so that no second one is made.
std::optional<fs::path> AsideHolding(const fs::path& file, std::string_view label, std::string_view bytes) {
    std::optional<fs::path> latest = LatestAside(file, label);
    return latest && SaveFiles::Holds(*latest, bytes) ? latest : std::nullopt;
}

/// A file damaged or set aside at every start leaves a copy every time, so only the latest few are kept.
void RemoveOldestAsides(const fs::path& file, std::string_view label) {
    std::vector<Aside> copies = AsidesOf(file, label);
    std::erase_if(copies, [](const Aside& aside) { return !aside.isCopy; });
    for (std::size_t index = 0; index + KEPT_COPIES < copies.size(); ++index)
        unlink(AsideName(file, label, copies[index].number).c_str());
}

/// Gives the copies the lowest numbers free, in the order that they had. A copy that can't be moved keeps its number,
/// and the next ones go after it, so that none is ever written over.
void NumberAnew(const fs::path& file, std::string_view label) {
    int last = 0;
    for (const auto& [number, isCopy] : AsidesOf(file, label)) {
        const int next = last + 1;
        if (number != next && isCopy && Guarded("Can't number a copy of the saves anew", [&] {
                if (!SaveFiles::MoveWithoutReplacing(AsideName(file, label, number), AsideName(file, label, next)))
                    throw std::runtime_error("something is at its new name");
            }))
            last = next;
        else
            last = number;
    }
}

/// Moves `source` to the next name of the kind: after the highest number taken, so that the latest copy is always the
/// highest. Where the highest is the last that a copy can have, the copies are numbered anew from 1 first.
fs::path MoveAside(const fs::path& source, const fs::path& file, std::string_view label) {
    std::vector<Aside> asides = AsidesOf(file, label);
    if (!asides.empty() && asides.back().number == LARGEST_COPY_NUMBER) {
        NumberAnew(file, label);
        asides = AsidesOf(file, label);
    }
    for (int number = asides.empty() ? 1 : asides.back().number + 1; number <= LARGEST_COPY_NUMBER; ++number) {
        const fs::path aside = AsideName(file, label, number);
        if (SaveFiles::MoveWithoutReplacing(source, aside)) {
            SaveFiles::SyncFolder(file.parent_path());
            return aside;
        }
    }
    throw std::runtime_error("every number that a copy can have is taken");
}

/// Writes a copy of the bytes beside the file, under the next name of the kind.
fs::path CopyAside(const fs::path& file, const fs::path& target, std::string_view label, std::string_view bytes) {
    const fs::path draft = SaveFiles::WriteDraft(file, bytes, SaveFiles::ModeOf(target));
    try {
        return MoveAside(draft, file, label);
    } catch (...) {
        unlink(draft.c_str());
        throw;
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
    if (static_cast<std::size_t>(status.st_size) > LARGEST_SAVE)
        throw std::runtime_error(fmt::format("it holds {} MiB, more than the {} MiB that a save of the game can reach",
                                             status.st_size / (1024 * 1024), LARGEST_SAVE_MIB));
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

bool IsLink(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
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
    m_Folder = folder;
    m_File = folder / FILE_NAME;
    m_Target = m_File;
    m_Locks.clear();
    m_Entries.clear();
    m_AsRead.clear();
    m_MaySave = false;
    m_IsMended = false;
    m_WriteFailure.clear();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log::Error("Can't make the folder {}, so nothing will be saved: {}", folder.string(), error.message());
        return;
    }
    // Before anything is read, so that no other copy of the game writes what this one reads.
    if (!TakeFolder(folder))
        return;
    std::optional<std::string> bytes;
    try {
        bytes = ReadRegularFile(m_File);
    } catch (const std::exception& error) {
        Log::Error("Can't read {}, so it is left as it is and nothing will be saved: {}", m_File.string(),
                   error.what());
        return;
    }
    if (IsLink(m_File)) {
        m_Target = fs::canonical(m_File, error);
        if (error) {
            Log::Error("Can't follow {}, so nothing will be saved: {}", m_File.string(), error.message());
            return;
        }
        if (!TakeFolder(m_Target.parent_path()))
            return;
    }
    m_MaySave = MaySave();
    if (m_MaySave) {
        SaveFiles::RemoveDrafts(m_File);
        SaveFiles::RemoveDrafts(m_Target);
    }
    if (!bytes)
        return;
    m_AsRead = std::move(*bytes);
    ReadEntries();
}

bool Preferences::TakeFolder(const fs::path& folder) {
    try {
        m_Locks.push_back(FolderLock::Take(folder));
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Can't open the folder {}, so nothing is read or saved there: {}", folder.string(), error.what());
        return false;
    }
}

bool Preferences::MaySave() const {
    for (const fs::path& folder : {m_Folder, m_Target.parent_path()}) {
        if (!SaveFiles::MayWrite(folder)) {
            Log::Error("The folder {} is read-only, so {} is left as it is and nothing will be saved", folder.string(),
                       m_File.string());
            return false;
        }
    }
    std::error_code error;
    if (fs::exists(m_Target, error) && !SaveFiles::MayWrite(m_Target)) {
        Log::Error("{} is read-only, so it is left as it is and nothing will be saved", m_File.string());
        return false;
    }
    return true;
}

void Preferences::ReadEntries() {
    SaveText::WholeFile file = SaveText::ReadWholeFile(m_AsRead);
    if (file.isTooMany)
        return RefuseToRead(file.why);
    if (!file.why.empty())
        return ReadEachLine(file.why);
    KeysRead keysRead;
    for (SaveText::Entry& entry : file.entries)
        KeepEntry(std::move(entry), keysRead);
}

void Preferences::KeepEntry(SaveText::Entry entry, KeysRead& keysRead) {
    const auto [read, isFirst] = keysRead.try_emplace(entry.key, false);
    // Once for each key, however often it is written.
    if (!isFirst && !std::exchange(read->second, true)) {
        Log::Warning("The saved entry \"{}\" is written more than once, so only the last that can be read is read",
                     entry.key);
        MarkMended();
    }
    if (entry.isMended) {
        Log::Warning("The saved entry \"{}\" holds bytes that are no UTF-8, which are replaced", entry.key);
        MarkMended();
    }
    if (!entry.kind.empty()) {
        Log::Error("The saved entry \"{}\" is damaged, so it is left out: it holds {} where a text belongs", entry.key,
                   entry.kind);
        MarkMended();
    }
    if (entry.text)
        m_Entries[std::move(entry.key)] = std::move(*entry.text);
}

void Preferences::ReadEachLine(std::string_view why) {
    std::vector<std::string> losses;
    KeysRead keysRead;
    std::size_t entriesRead = 0;
    for (std::size_t start = 0, number = 1; start <= m_AsRead.size(); ++number) {
        if (entriesRead + losses.size() > SaveText::LARGEST_ENTRY_COUNT)
            return RefuseToRead(fmt::format("it holds more than {} entries", SaveText::LARGEST_ENTRY_COUNT));
        const std::size_t end = std::min(m_AsRead.find('\n', start), m_AsRead.size());
        SaveText::LineRead line = SaveText::ReadLine(std::string_view(m_AsRead).substr(start, end - start));
        start = end + 1;
        std::vector<std::string> keys;
        entriesRead += line.entries.size();
        for (SaveText::Entry& entry : line.entries) {
            if (line.rest.empty())
                KeepEntry(std::move(entry), keysRead);
            else
                keys.push_back(std::move(entry.key));
        }
        if (line.rest.empty())
            continue;
        if (std::optional<std::string> key = SaveText::KeyIn(line.rest))
            keys.push_back(std::move(*key));
        for (const std::string& key : keys)
            losses.push_back(fmt::format("The saved entry \"{}\" is damaged, so it is left out: line {} can't be read",
                                         key, number));
        if (keys.empty() && line.rest.find('"') != std::string_view::npos)
            losses.push_back(
                fmt::format("Line {} of {} can't be read, so what it holds is left out", number, m_File.string()));
    }
    if (entriesRead + losses.size() > SaveText::LARGEST_ENTRY_COUNT)
        return RefuseToRead(fmt::format("it holds more than {} entries", SaveText::LARGEST_ENTRY_COUNT));
    if (m_Entries.empty()) {
        if (const std::optional<fs::path> aside = SetAside(UNREADABLE))
            Log::Error("Can't read {}, which is now kept as {}: {}", m_File.string(), aside->string(), why);
        else if (!m_MaySave)
            Log::Error("Can't read {}: {}", m_File.string(), why);
        return;
    }
    for (const std::string& loss : losses)
        Log::Error("{}", loss);
    if (losses.empty())
        Log::Warning("The frame of {} is damaged, but each of its entries can be read: {}", m_File.string(), why);
    MarkMended();
}

void Preferences::RefuseToRead(std::string_view why) {
    Log::Error("Can't read {}, so it is left as it is and nothing will be saved: {}", m_File.string(), why);
    m_Entries.clear();
    m_AsRead.clear();
    m_IsMended = false;
    m_MaySave = false;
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
    if (!std::exchange(m_IsMended, false) || m_AsRead.empty())
        return true;
    if (const std::optional<fs::path> latest = AsideHolding(m_File, DAMAGED, m_AsRead)) {
        Log::Warning("The saves held what the game couldn't use, and the file as it was is already kept as {}",
                     latest->string());
        return true;
    }
    fs::path copy;
    try {
        copy = CopyAside(m_File, m_Target, DAMAGED, m_AsRead);
    } catch (const std::exception& error) {
        Log::Error(
            "Can't keep a copy of {} before what the game couldn't use is written over, so nothing will be "
            "saved: {}",
            m_File.string(), error.what());
        m_MaySave = false;
        return false;
    }
    Log::Warning(
        "The saves held what the game couldn't use, so before it is written over the file as it was is kept "
        "as {}",
        copy.string());
    RemoveOldestAsides(m_File, DAMAGED);
    return true;
}

std::optional<fs::path> Preferences::SetAside(std::string_view label) {
    std::error_code error;
    if (!m_MaySave || !fs::exists(m_File, error))
        return std::nullopt;
    std::optional<fs::path> aside = AsideHolding(m_File, label, m_AsRead);
    try {
        // A link stays, so that the player's file is still where it links to: its bytes are kept, and the next write
        // goes through it.
        if (!aside)
            aside = IsLink(m_File) ? CopyAside(m_File, m_Target, label, m_AsRead) : MoveAside(m_File, m_File, label);
    } catch (const std::exception& error) {
        Log::Error("Can't move {} out of the way, so nothing will be saved: {}", m_File.string(), error.what());
        m_MaySave = false;
        return std::nullopt;
    }
    m_IsChanged |= fs::exists(m_File, error);
    m_AsRead.clear();
    m_IsMended = false;
    RemoveOldestAsides(m_File, label);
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
    if (!std::exchange(m_IsChanged, false) || !m_MaySave || !KeepFileAsRead())
        return;
    std::string text = SaveText::WriteFile(m_Entries);
    try {
        SaveFiles::Replace(m_Target, text);
    } catch (const std::exception& error) {
        m_HasWriteFailed = true;
        // A failure that stays, as a folder made read-only, would otherwise be logged at every change.
        if (m_WriteFailure != error.what())
            Log::Error("Can't save {}: {}", m_File.string(), error.what());
        m_WriteFailure = error.what();
        return;
    }
    m_HasWriteFailed = false;
    m_WriteFailure.clear();
    m_AsRead = std::move(text);
}

} // namespace Engine

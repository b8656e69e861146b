#include "engine/assets/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

void WriteToDisk(const fs::path& path, std::string_view text) {
    const auto close = [](FILE* file) { std::fclose(file); };
    const std::unique_ptr<FILE, decltype(close)> file(std::fopen(path.c_str(), "wb"), close);
    const bool isWritten = file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!isWritten)
        throw std::system_error(errno, std::generic_category());
}

/// Makes a rename in the folder last. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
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
    try {
        if (fs::exists(m_File))
            m_Entries = nlohmann::json::parse(std::ifstream(m_File)).get<decltype(m_Entries)>();
    } catch (const std::exception& error) {
        if (const std::optional<fs::path> aside = SetAside("unreadable"))
            Log::Error("Can't read {}, which is now kept as {}: {}", m_File.string(), aside->string(), error.what());
    }
}

std::optional<fs::path> Preferences::SetAside(std::string_view label) {
    std::error_code error;
    if (m_File.empty() || !fs::exists(m_File, error))
        return std::nullopt;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.{}-{}", m_File.string(), label, number);

    fs::rename(m_File, aside, error);
    if (error) {
        Log::Error("Can't move {} out of the way, so nothing will be saved: {}", m_File.string(), error.message());
        m_File.clear();
        return std::nullopt;
    }
    SyncFolder(aside.parent_path());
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
    if (!std::exchange(m_IsChanged, false) || m_File.empty())
        return;
    const std::string text = nlohmann::json(m_Entries).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    m_HasWriteFailed = !Guarded("Can't save " + m_File.string(), [&] { ReplaceFile(m_File, text); });
}

} // namespace Engine

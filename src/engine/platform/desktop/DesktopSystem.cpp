/*
 * Gathers facts about the machine and its user from SDL, the C library and Linux's files under
 * /sys and /proc. A language or frequency that cannot be read gets a fallback value, while the two
 * folder lookups throw, as they have no usable substitute.
 */
#include "engine/platform/desktop/DesktopSystem.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {
namespace {

template <typename T>
using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

SystemLanguage ReadLanguage() {
    // The list comes in order of preference and ends with an entry whose language is null, so only
    // the first is read. It is one block, freed by one call.
    const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return SystemLanguage::English;

    const std::string_view language = locale->language;
    const std::string_view country = locale->country ? locale->country : "";
    if (language == "zh") {
        // The country decides the script: "TW" gives traditional, while "CN" or no country at all
        // gives simplified.
        const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (language == "ja")
        return SystemLanguage::Japanese;
    return language == "en" || language == "C" ? SystemLanguage::English : SystemLanguage::Other;
}

int ReadProcessorFrequency() {
    // The file holds kilohertz: 3600000 gives 3600. When it is missing the read fails, and the
    // next source is tried.
    if (int kilohertz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz)
        return kilohertz / 1000;

    // A virtual machine has no frequency scaling, and tells only its present speed: "cpu MHz : 2799.998".
    std::ifstream info("/proc/cpuinfo");
    int megahertz = 0;
    for (std::string word; info >> word;) {
        // After "MHz" the inner read takes the ":" as a word, then the number up to its point,
        // 2799 in the example above. With no such line the result stays 0, which means unknown.
        if (word == "MHz" && info >> word >> megahertz)
            break;
    }
    return megahertz;
}

} // namespace

Device DescribeDesktop() {
    // OpenGL ES cannot be asked for its memory. Built-in graphics, the weakest kind, may take half of the system's.
    return {.language = ReadLanguage(),
            .model = SDL_GetPlatform(),
            .processorFrequency = ReadProcessorFrequency(),
            .graphicsMemorySize = SDL_GetSystemRAM() / 2};
}

DateTime ReadWallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int second = std::min(local.tm_sec, 59); // A leap second is 60.
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

std::filesystem::path FindFolderNearProgram(const char* name) {
    const SdlMemory<char> program(SDL_GetBasePath(), SDL_free);
    // SDL's path ends in a separator, so the first step up from "/opt/game/bin/" only drops that,
    // and the next reaches "/opt/game". The walk stops at the root without searching it. With no
    // base path the loop is skipped and the Error follows.
    for (std::filesystem::path at = program ? program.get() : ""; at.has_relative_path(); at = at.parent_path()) {
        if (std::filesystem::is_directory(at / name))
            return at / name;
    }
    throw Error(fmt::format("There is no folder \"{}\" beside the program or above it", name));
}

std::filesystem::path UserFolder(const char* programName) {
    // SDL allocates the text, so it is freed here once the returned path has copied it.
    const SdlMemory<char> path(SDL_GetPrefPath("", programName), SDL_free);
    if (!path)
        throw Error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
    return path.get();
}

} // namespace Engine

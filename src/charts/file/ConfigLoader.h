#pragma once

#include <string>

#include "engine/core/Json.h"
#include "foundation/Framework.h"

namespace Engine {
class TextAsset;
}

namespace GameLogic {

/// Reads spreadsheets that were exported as JSON (Workbook, Worksheet, Table, Row, Cell, Data), and keeps documents in
/// the preferences. A failure is logged and gives none, or a null document.
class ConfigLoader {
public:
    static constexpr std::string_view DEFAULT_PATH = "config/";

    /// `path` is a folder of the bundles; `fileName` has no suffix.
    Ref<TextAsset> Load(std::string_view fileName, std::string_view path = DEFAULT_PATH) const;
    Json LoadAsJsonData(std::string_view fileName, std::string_view path = DEFAULT_PATH) const;

    /// One record for each row below the header, keyed by the header's cells.
    Json JsonFromExcelParse(const Json& config, int sheet) const;
    /// For a workbook that is a single sheet. `beginRow` counts from 1, which is the header.
    Json JsonFromExcelParse(const Json& config, int beginRow, int sheet) const;

    Json LoadPrefs(std::string_view fileName) const;
    std::string LoadPrefsText(std::string_view fileName) const;
    void SavePrefs(std::string_view fileName, const Json& data) const;
    void SavePrefsText(std::string_view fileName, std::string_view text) const;
    void ClearPrefs() const;
};

} // namespace GameLogic

#pragma once

#include "runtime/config/ConfigManager.h"

// Texts in the player's language. They are empty where the table has no such row.

namespace GameLogic {

inline std::string AchievementCell(const std::string& uid, std::string_view column) {
    return ConfigManager::instance().GetConfigStringValue("achievement", "uid", column, uid).value_or("");
}

inline std::string TaskDescription(const std::string& uid) {
    return ConfigManager::instance().GetConfigStringValue("task", "uid", "description", uid).value_or("");
}

} // namespace GameLogic

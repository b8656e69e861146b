#pragma once

#include <string_view>

/// The values of a note kind's `boss_action` that the conversion reasons about. The boss has two weapons, each of which
/// is drawn, fired and put away.
namespace GameLogic::BossActions {

inline constexpr std::string_view NONE = "0";
inline constexpr std::string_view ENTER = "in";
inline constexpr std::string_view LEAVE = "out";
inline constexpr std::string_view DRAW_1 = "boss_far_atk_1_start";
inline constexpr std::string_view SHOT_1_AIR = "boss_far_atk_1_L";
inline constexpr std::string_view SHOT_1_GROUND = "boss_far_atk_1_R";
inline constexpr std::string_view PUT_AWAY_1 = "boss_far_atk_1_end";
inline constexpr std::string_view DRAW_2 = "boss_far_atk_2_start";
inline constexpr std::string_view SHOT_2 = "boss_far_atk_2";
inline constexpr std::string_view PUT_AWAY_2 = "boss_far_atk_2_end";
inline constexpr std::string_view SWITCH_TO_2 = "atk_1_to_2";
inline constexpr std::string_view SWITCH_TO_1 = "atk_2_to_1";

constexpr bool IsFirstWeaponShot(std::string_view action) {
    return action == SHOT_1_AIR || action == SHOT_1_GROUND;
}

constexpr bool IsShot(std::string_view action) {
    return IsFirstWeaponShot(action) || action == SHOT_2;
}

constexpr bool HoldsFirstWeapon(std::string_view lastAction) {
    return lastAction == DRAW_1 || IsFirstWeaponShot(lastAction);
}

constexpr bool HoldsSecondWeapon(std::string_view lastAction) {
    return lastAction == DRAW_2 || lastAction == SHOT_2;
}

} // namespace GameLogic::BossActions

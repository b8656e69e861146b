/*
 * Gives the code one shared spelling for each action it asks an actor to play.
 * SpineActionController::PlayByKey compares such a key with the names in the actor's action data,
 * and a key without an equal name there plays nothing. A value therefore has to change together
 * with the content that uses it, while a constant can be renamed in code alone. The values are
 * literals that last as long as the program, so the views can be passed around and kept.
 */
#pragma once

#include <string_view>

/// The names of the actors' actions, which are also those of their animators' states.
namespace GameLogic::ACTION_KEYS {

// Any actor.
inline constexpr std::string_view COMEIN = "in";
inline constexpr std::string_view COMEOUT = "out";
inline constexpr std::string_view STAND = "standby";
inline constexpr std::string_view STAND_AIR = "standby_air";
inline constexpr std::string_view PET_SKILL = "servant_skill";

// The boss.
inline constexpr std::string_view NEAR_ATTACK_1 = "boss_close_atk_1";
inline constexpr std::string_view NEAR_ATTACK_2 = "boss_close_atk_2";
inline constexpr std::string_view FAR_ATTACK1_START = "boss_far_atk_1_start";
// The comparison is exact, so the capital L here and the capital R below are part of the key.
inline constexpr std::string_view FAR_ATTACK1_LEFT = "boss_far_atk_1_L";
inline constexpr std::string_view FAR_ATTACK1_RIGHT = "boss_far_atk_1_R";
inline constexpr std::string_view FAR_ATTACK1_END = "boss_far_atk_1_end";
inline constexpr std::string_view FAR_ATTACK2_START = "boss_far_atk_2_start";
inline constexpr std::string_view FAR_ATTACK2 = "boss_far_atk_2";
inline constexpr std::string_view FAR_ATTACK2_END = "boss_far_atk_2_end";
inline constexpr std::string_view BOSS_ATK_1_TO_2 = "atk_1_to_2";
inline constexpr std::string_view BOSS_ATK_2_TO_1 = "atk_2_to_1";
inline constexpr std::string_view BOSS_MULTI_HURT = "multi_atk_hurt";
// The value is the bare word, unlike HURT further down, which is "char_hurt". The two keys select
// different actions.
inline constexpr std::string_view BOSS_MULTI_HURT_END1 = "hurt";
inline constexpr std::string_view BOSS_MULTI_HURT_END2 = "multi_atk_hurt_end";
inline constexpr std::string_view BOSS_MULTI_HURT_CANCELL1 = "multi_atk_out";
inline constexpr std::string_view BOSS_MULTI_HURT_CANCELL2 = "multi_atk_end";
inline constexpr std::string_view BOSS_MULTI_ATK = "multi_atk_48";
inline constexpr std::string_view BOSS_HURT = "boss_hurt";
inline constexpr std::string_view OUTSIDE = "outside";

// Notes.
inline constexpr std::string_view COMEOUT1 = "note_out_g";
// Equal to COMEOUT1, so both find the same action, while COMEOUT3 has a value of its own. Code
// that compares action names can't tell the first two apart.
inline constexpr std::string_view COMEOUT2 = "note_out_g";
inline constexpr std::string_view COMEOUT3 = "note_out_p";
inline constexpr std::string_view MUL_HURT = "note_multihit_hurt";
inline constexpr std::string_view MUL_ALIVE = "note_multi_alive";
inline constexpr std::string_view ENEMY_ATTACK_DOUBLE = "note_charge";

// The runner.
inline constexpr std::string_view PRESS = "char_press";
// Also played on the boss: NormalNodeOnAttacked asks for it when the note is not of the boss type.
inline constexpr std::string_view HURT = "char_hurt";
inline constexpr std::string_view CHAR_INVINCIBLE = "char_invincible";
// The constant and its value spell the word differently. Only the value has to match the content.
inline constexpr std::string_view CHAR_ZOMBIA_INVINCIBLE = "char_zombie_invincible";
inline constexpr std::string_view CHAR_ZOMBIA_INVINCIBLE_END = "char_zombie_invincible_end";
inline constexpr std::string_view CHAR_BLOOD_HURT = "char_blood_hurt";
inline constexpr std::string_view CHAR_EMPTY = "empty";
// The action to which AttackToNormalRun and OnJumpEnd return the runner.
inline constexpr std::string_view RUN = "char_run";
inline constexpr std::string_view ATTACK_PERFECT = "char_atk_p";
inline constexpr std::string_view ATTACK_GREAT = "char_atk_g";
inline constexpr std::string_view ATTACK_COOL = "";
inline constexpr std::string_view ATTACK_MISS = "char_atk_miss";
inline constexpr std::string_view JUMP_HURT = "char_jump_hurt";
inline constexpr std::string_view JUMP = "char_jump";
inline constexpr std::string_view CHAR_DEAD = "char_die";
inline constexpr std::string_view JUMP_ATTACK = "char_jumphit";
inline constexpr std::string_view JUMP_ATTACK_GREAT = "char_jumphit_great";
inline constexpr std::string_view JUMP_DOWN_ATTACK = "char_downhit";
inline constexpr std::string_view JUMP_DOWN_PRESS = "char_downpress";
inline constexpr std::string_view JUMP_ATTACK_UP = "char_uphit";
inline constexpr std::string_view AIR_PRESS_START = "char_uppress_start";
inline constexpr std::string_view AIR_PRESSING = "char_uppress";
inline constexpr std::string_view AIR_PRESS_END = "char_uppress_end";
inline constexpr std::string_view AIR_PRESS_HURT = "char_uppress_hurt";
inline constexpr std::string_view PRESS_BIG = "char_big_press";
// In this key and the three after it, "up" and "down" in the value give the direction of the
// change, not the lane it starts from. Going from the ground to the big press is "up", and going
// from the air to it is "down".
inline constexpr std::string_view PRESS_GROUND_TO_BIG = "char_up_press_s2b";
inline constexpr std::string_view PRESS_AIR_TO_BIG = "char_down_press_s2b";
inline constexpr std::string_view PRESS_BIG_TO_GROUND = "char_down_press_b2s";
inline constexpr std::string_view PRESS_BIG_TO_AIR = "char_up_press_b2s";
inline constexpr std::string_view PRESS_HIT_TO_GROUND = "char_down_press_s";
inline constexpr std::string_view PRESS_HIT_TO_AIR = "char_up_press_s";
inline constexpr std::string_view ATTACK_DOUBLE = "char_bighit";
inline constexpr std::string_view MUL_HIT_START = "char_multihit_start";
inline constexpr std::string_view MUL_HITTING = "char_multihitting";
inline constexpr std::string_view MUL_HIT_END = "char_multihit_end";

} // namespace GameLogic::ACTION_KEYS

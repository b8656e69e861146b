#pragma once

#include <array>
#include <string_view>

#include "engine/core/Decimal.h"
#include "foundation/Framework.h"

namespace Engine {
class Stopwatch;
}

namespace GameLogic {

class ConfigLoader;
class GameMissPlay;
class GameMusic;
class GameMusicScene;
class GameTouchPlay;
class TouchScript;

/// The objects of the current battle, and the constants that the battle's parts share.
namespace GameGlobal {

// Every `InitGame` fills these slots anew. They are empty before the first battle, and they outlive its scene.
Ref<TouchScript>& gTouch();
Ref<GameMissPlay>& gGameMissPlay();
Ref<GameTouchPlay>& gGameTouchPlay();
Ref<GameMusic>& gGameMusic();
Ref<GameMusicScene>& gGameMusicScene();

/// The battle clock.
Stopwatch& stopwatch();
ConfigLoader& gConfigLoader();

// Numbered triggers.
inline constexpr unsigned MUSIC_SINGLE_PRESS = 0; ///< A slot's miss checks.
inline constexpr unsigned MUSIC_END_PRESS = 1;
inline constexpr unsigned MUSIC_TOUCH_EVENT = 2; ///< To the judge, with one of the three touch triggers' ids.
inline constexpr unsigned SCENE_ADD_OBJ = 3;     ///< One note's spawn.
inline constexpr unsigned MUSIC_STEP_EVENT = 4;  ///< Every slot.
inline constexpr unsigned SCENE_EVENT = 5;
inline constexpr unsigned ZRUL_EVENT_TOUCH_BEGAN = 6;
inline constexpr unsigned ZRUL_EVENT_TOUCH_MOVED = 7;
inline constexpr unsigned ZRUL_EVENT_TOUCH_ENDED = 8;

// Types of note.
inline constexpr int NODE_TYPE_NONE = 0;
inline constexpr int NODE_TYPE_MONSTER = 1;
inline constexpr int NODE_TYPE_BLOCK = 2;
inline constexpr int NODE_TYPE_PRESS = 3;
inline constexpr int NODE_TYPE_HIDE = 4;
inline constexpr int NODE_TYPE_BOSS = 5;
inline constexpr int NODE_TYPE_HP = 6;
inline constexpr int NODE_TYPE_MUSIC = 7;
inline constexpr int NODE_TYPE_MUL = 8;
inline constexpr std::array NODE_TYPES_NO_MISS = {NODE_TYPE_HP, NODE_TYPE_MUSIC, NODE_TYPE_HIDE};
/// The action mode of a long press's object.
inline constexpr int LONG_PRESS_NODE_TYPE = 12;

// Seconds.
inline constexpr Decimal DEFAULT_MUSIC_LEN = 240; ///< The length of the timelines.
inline constexpr Decimal DEFAULT_END_CD = 0.5_dec;
inline constexpr Decimal CONTINUE_ATTACK_IVR = 0.5_dec;
inline constexpr Decimal COMEOUT_TIME_MAX = 3;
inline constexpr Decimal LONG_PRESS_FREQUENCY = 0.1_dec; ///< Between the nodes of a long press.
inline constexpr Decimal DELAY_FOR_MUSIC = 0;
inline constexpr Decimal DELAY_FOR_GAMESTART = 0;
inline constexpr Decimal DELAY_FOR_ANDRIOD = 0;
inline constexpr Decimal MISS_NO_CHECK_TICK = -5; ///< A tick that never counts as a miss.
inline constexpr float TIME_SCALE = 1.0f;
inline constexpr float REDUCE_ENERGY_TIME = 0.2f;
inline constexpr float FEVER_LAST_TIME = 5.0f;
inline constexpr float JUMP_WHOLE_TIME = 0.2f;

// Play.
inline constexpr int TOUCH_PHASE_COUNT = 5;
inline constexpr int COMBO_INTERVAL = 10;
inline constexpr int DIFF_LEVEL_NORMAL = 1;
inline constexpr int DIFF_LEVEL_HARD = 2;
inline constexpr int DIFF_LEVEL_SUPER = 3;
inline constexpr unsigned FINISH_LEVEL_1 = 1;
inline constexpr unsigned FINISH_LEVEL_2 = 2;
inline constexpr unsigned FINISH_LEVEL_3 = 3;
inline constexpr unsigned PRESS_STATE_NONE = 0;
inline constexpr unsigned PRESS_STATE_PUMCH = 1;
inline constexpr unsigned PRESS_STATE_JUMP = 2;
inline constexpr unsigned PLAY_RESULT_LOCK_LEVEL_LONG_PRESS = 1;
inline constexpr unsigned PLAY_RESULT_LOCK_LEVEL_BUFF = 2;
inline constexpr unsigned JUDGE_LEVEL_LIMITE = 5;
inline constexpr int FIX_FATAL_MULT = 2;
inline constexpr unsigned FIX_FEVER_ADD = 1;
inline constexpr int LIMITE_INT = 999999;
inline constexpr int tickLoop = 1;
inline constexpr std::array<std::string_view, 5> STAGE_EVLUATE_MAP = {"D", "C", "B", "A", "S"};

// Switches for debugging.
inline constexpr bool IS_DEBUG = false;      ///< Logs every miss.
inline constexpr bool IS_NODE_DEBUG = false; ///< Notes carry a display of their data.
inline constexpr bool IS_UNLOCK_ALL_STAGE = false;
inline constexpr bool ENABLE_LOCAL_SAVE = false;

// Teams, items and resources.
inline constexpr int TEAM_PLACE_ATK = 0;
inline constexpr int TEAM_PLACE_DEF = 1;
inline constexpr int TEAM_PLACE_BUF = 2;
inline constexpr unsigned ITEM_TYPE_NONE = 0;
inline constexpr unsigned ITEM_TYPE_ITEM = 1;
inline constexpr unsigned ITEM_TYPE_EQUIP = 2;
inline constexpr unsigned EQUIPMENT_PART_WEAPON = 0;
inline constexpr unsigned EQUIPMENT_PART_CLOTH = 1;
inline constexpr unsigned EQUIPMENT_PART_OTHER = 9;
inline constexpr unsigned DEFAULT_BAG_LIMITE = 20;
inline constexpr int SKILL_CARRY_LIMITE = 5;
inline constexpr int ROLE_CARRY_LIMITE = 5;
inline constexpr int RESOURCE_TYPE_GOLD = 1;
inline constexpr int RESOURCE_TYPE_DIAMOND = 2;
inline constexpr int RESOURCE_TYPE_CUP = 3;

// Names.
inline constexpr std::string_view LOADING_SCENE_NAME = "LoadingScene";
inline constexpr std::string_view LANGUAGE_VERSION = "chs";
inline constexpr std::string_view SOUND_TYPE_HURT = "hurt";
inline constexpr std::string_view SOUND_TYPE_FEVER = "fever";
inline constexpr std::string_view SOUND_TYPE_MAIN_BOARD_TOUCH = "char_touch";
inline constexpr std::string_view SOUND_TYPE_ENTER_STAGE = "enter_stage";
inline constexpr std::string_view SOUND_TYPE_STAGE_START = "stage_start";
inline constexpr std::string_view SOUND_TYPE_LAST_NODE = "final_note";
inline constexpr std::string_view SOUND_TYPE_DEAD = "dead";
inline constexpr std::string_view SOUND_TYPE_ON_EQUIP = "equip";
inline constexpr std::string_view SOUND_TYPE_ON_EXP = "exp";
inline constexpr std::string_view SOUND_TYPE_ON_CHEST = "capsule";
inline constexpr std::string_view SOUND_TYPE_ON_CHEST_OPEN = "capsule_open";
inline constexpr std::string_view SOUND_TYPE_ON_TEN_COMBO = "combo";
inline constexpr std::string_view SOUND_TYPE_UI = "ui_touch";
inline constexpr std::string_view SOUND_TYPE_UI_BGM = "ui_bgm";
inline constexpr std::string_view SOUND_TYPE_UI_ATTACK_MISS = "attack_miss";
inline constexpr std::string_view SOUND_TYPE_UI_JUMP_MISS = "jump_miss";

} // namespace GameGlobal
} // namespace GameLogic

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Decimal.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// A kind of note: what a chart value means in one stage, lane and speed variant.
struct NoteConfigData {
    static void Describe(TypeBuilder<NoteConfigData>& type);

    bool hasBossAction() const { return !boss_action.empty() && boss_action != "0"; }

    std::string id;
    std::string ibms_id;     ///< The chart value that places this kind.
    std::string uid;         ///< Empty only in the kind of a record that matched none.
    std::string scene;       ///< "0" for any stage.
    std::string des;         ///< A remark for designers.
    std::string prefab_name; ///< The note object's template.
    int type = 0;            ///< One of `GameGlobal::NODE_TYPE_…`.
    std::string effect;
    std::string key_audio;         ///< "0" for none.
    std::string boss_action = "0"; ///< "0" for none, as is a kind that leaves it out; empty brings the boss on idle.
    /// Seconds. Each Great window lies beyond the Perfect window of its side.
    Decimal left_perfect_range;
    Decimal left_great_range;
    Decimal right_perfect_range;
    Decimal right_great_range;
    int damage = 0;
    int pathway = 0; ///< 1 is the air lane.
    int speed = 0;   ///< Matched against the chart's "PLAYER" header.
    int score = 0;
    int fever = 0;
    bool missCombo = false; ///< A miss hurts and resets the combo.
    bool addCombo = false;
    bool jumpNote = false; ///< The character jumps at it rather than strikes.
    bool isShowPlayEffect = false;
};

/// One playable note as the chart gives it.
struct MusicConfigData {
    static void Describe(TypeBuilder<MusicConfigData>& type);

    int id = 0;   ///< From 1, in chart order.
    Decimal time; ///< Seconds of the song.
    std::string note_uid;
    Decimal length;     ///< Of a long press or a multi-hit.
    bool blood = false; ///< It carries a heart.
    int pathway = 0;
};

/// A timed event of the stage.
struct SceneEvent {
    std::string uid; ///< The name raised on the event bus.
    Decimal time;
};

/// One note of the battle, or one of the nodes that the conversion adds for a long press or for the boss.
struct MusicData {
    /// The boss itself comes at the runner, and either lane strikes it.
    bool isBossBody() const;
    bool isDouble() const { return doubleIdx > 0; }
    bool isAir() const { return noteData.pathway == 1; }
    bool isLongPressStart() const;
    bool isLongPressType() const { return isLongPressing || isLongPressEnd || isLongPressStart(); }
    bool isMul() const;
    bool isBlock() const;
    /// A heart or a music item.
    bool isItem() const;
    /// How many body and end nodes follow a head.
    int longPressCount() const;

    /// Hit counts of a multi-hit; 0 for any other note.
    int GetMulHitLowThreshold() const;
    int GetMulHitMidThreshold() const;
    int GetMulHitHighThreshold() const;

    std::int16_t objId = 0; ///< Its index in the note list, whose entry 0 is a placeholder.
    Decimal tick;           ///< The hit time on the battle clock: chart time plus lead-in, in three decimals.
    MusicConfigData configData;
    NoteConfigData noteData;
    bool isLongPressing = false; ///< A body node.
    int doubleIdx = 0;           ///< The partner on the other lane; -1 for none, but 0 in an empty record.
    bool isLongPressEnd = false;
    Decimal longPressPTick; ///< In body and end nodes, the chart time of their head.
    int endIndex = 0;       ///< In body and end nodes, the millisecond at which the end's early window opens.
    Decimal dt;             ///< How long before `tick` its object is spawned.
    int longPressNum = 0;
    Decimal showTick; ///< The spawn time, in two decimals.
};

} // namespace GameLogic

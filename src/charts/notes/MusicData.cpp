/*
 * Answers questions about a battle record by reading its kind (`noteData`) together with its chart
 * entry (`configData`), and names the fields of both structs for the type builder. The type
 * predicates compare the kind's type with the `GameGlobal` constants, and those for long presses
 * and multi-hits also require a length above zero. The three hit counts share one helper, which
 * scales a configured rate by the note's length.
 */
#include "charts/notes/MusicData.h"

#include "charts/GameGlobal.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "runtime/config/ConstanceManager.h"

namespace GameLogic {
namespace {

int MulHitThreshold(const MusicData& note, std::string_view hitsPerSecond) {
    if (!note.isMul())
        return 0;
    return FloorToInt(note.configData.length.ToFloat() * ConstanceManager::instance().GetFloat(hitsPerSecond));
}

} // namespace

// The strings are separate from the C++ names, so renaming a member does not rename the field it
// is bound to.
void NoteConfigData::Describe(TypeBuilder<NoteConfigData>& type) {
    type.Field("id", &NoteConfigData::id);
    type.Field("ibms_id", &NoteConfigData::ibms_id);
    type.Field("uid", &NoteConfigData::uid);
    type.Field("scene", &NoteConfigData::scene);
    type.Field("des", &NoteConfigData::des);
    type.Field("prefab_name", &NoteConfigData::prefab_name);
    type.Field("type", &NoteConfigData::type);
    type.Field("effect", &NoteConfigData::effect);
    type.Field("key_audio", &NoteConfigData::key_audio);
    type.Field("boss_action", &NoteConfigData::boss_action);
    type.Field("left_perfect_range", &NoteConfigData::left_perfect_range);
    type.Field("left_great_range", &NoteConfigData::left_great_range);
    type.Field("right_perfect_range", &NoteConfigData::right_perfect_range);
    type.Field("right_great_range", &NoteConfigData::right_great_range);
    type.Field("damage", &NoteConfigData::damage);
    type.Field("pathway", &NoteConfigData::pathway);
    type.Field("speed", &NoteConfigData::speed);
    type.Field("score", &NoteConfigData::score);
    type.Field("fever", &NoteConfigData::fever);
    type.Field("missCombo", &NoteConfigData::missCombo);
    type.Field("addCombo", &NoteConfigData::addCombo);
    type.Field("jumpNote", &NoteConfigData::jumpNote);
    type.Field("isShowPlayEffect", &NoteConfigData::isShowPlayEffect);
}

void MusicConfigData::Describe(TypeBuilder<MusicConfigData>& type) {
    type.Field("id", &MusicConfigData::id);
    type.Field("time", &MusicConfigData::time);
    type.Field("note_uid", &MusicConfigData::note_uid);
    type.Field("length", &MusicConfigData::length);
    type.Field("blood", &MusicConfigData::blood);
    type.Field("pathway", &MusicConfigData::pathway);
}

// Length plays no part here, so a multi-hit kind with a boss action counts even where `isMul` is
// false for want of a length.
bool MusicData::isBossBody() const {
    const bool isBossType = noteData.type == GameGlobal::NODE_TYPE_BOSS || noteData.type == GameGlobal::NODE_TYPE_MUL;
    return isBossType && noteData.hasBossAction();
}

// A press without length is no head, so `isLongPressType` then depends on the two node flags
// alone.
bool MusicData::isLongPressStart() const {
    return noteData.type == GameGlobal::NODE_TYPE_PRESS && configData.length > 0;
}

bool MusicData::isMul() const {
    return noteData.type == GameGlobal::NODE_TYPE_MUL && configData.length > 0;
}

bool MusicData::isBlock() const {
    return noteData.type == GameGlobal::NODE_TYPE_BLOCK;
}

bool MusicData::isItem() const {
    return noteData.type == GameGlobal::NODE_TYPE_HP || noteData.type == GameGlobal::NODE_TYPE_MUSIC;
}

// Rounding up gives a last partial interval its own node: a length of 2.5 intervals yields 3, and
// a length of zero yields none.
int MusicData::longPressCount() const {
    return CeilToInt((configData.length / GameGlobal::LONG_PRESS_FREQUENCY).ToFloat());
}

int MusicData::GetMulHitLowThreshold() const {
    return MulHitThreshold(*this, "mulHitLowThreshold");
}

int MusicData::GetMulHitMidThreshold() const {
    return MulHitThreshold(*this, "mulHitMidThreshold");
}

int MusicData::GetMulHitHighThreshold() const {
    return MulHitThreshold(*this, "mulHitHighThreshold");
}

} // namespace GameLogic

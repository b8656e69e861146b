/*
 * Registers the list of note kinds with the type builder under its field name.
 */
#include "battle/skills/NoteDataMananger.h"

#include "engine/core/TypeBuilder.h"

namespace GameLogic {

void NoteDataMananger::Describe(TypeBuilder<NoteDataMananger>& type) {
    type.Field("noteDatas", &NoteDataMananger::noteDatas);
}

} // namespace GameLogic

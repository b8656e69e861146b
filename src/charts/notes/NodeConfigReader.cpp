/*
 * Hands out the note kinds by reference, straight from the list that the `NoteDataMananger`
 * singleton holds, without keeping a copy.
 */
#include "charts/notes/NodeConfigReader.h"

#include "battle/skills/NoteDataMananger.h"
#include "engine/core/Service.h"

namespace GameLogic {

NodeConfigReader& NodeConfigReader::Instance() {
    return Service<NodeConfigReader>();
}

const std::vector<NoteConfigData>& NodeConfigReader::GetData() const {
    return NoteDataMananger::instance().noteDatas;
}

} // namespace GameLogic

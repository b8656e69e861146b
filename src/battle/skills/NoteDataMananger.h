#pragma once

#include <vector>

#include "charts/notes/MusicData.h"
#include "foundation/SingletonScriptableObject.h"

namespace GameLogic {

/// The asset that lists the kinds of note.
class NoteDataMananger : public SingletonScriptableObject<NoteDataMananger> {
public:
    static void Describe(TypeBuilder<NoteDataMananger>& type);

    std::vector<NoteConfigData> noteDatas;
};

} // namespace GameLogic

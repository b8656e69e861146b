#pragma once

#include "charts/notes/BaseConfigReader.h"
#include "charts/notes/MusicData.h"

namespace GameLogic {

/// The way to the note kinds.
class NodeConfigReader : public BaseConfigReader<NoteConfigData> {
public:
    static NodeConfigReader& Instance();

    /// The note-kind asset's own list. Its order matters: every look-up takes the first match.
    const std::vector<NoteConfigData>& GetData() const;
};

} // namespace GameLogic

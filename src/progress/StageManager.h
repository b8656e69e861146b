#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/IData.h"

namespace GameLogic {

/// Which songs the player may play: "Account/UnlockStages" has a record of "index" (the row of "ALBUM1") and "new" for
/// each. A new player's first songs are open from the start, as the field's default.
class StageManager : public Singleton<StageManager> {
public:
    /// Opens every song whose "unlockLevel" the player has reached.
    void UnlockStage(bool isNew);
    /// A song that is open already keeps its mark.
    void UnlockStage(int musicIndex, bool isNew);
    void UnlockAlbum(int albumIndex);

private:
    void Init() override;

    Ref<RecordList> m_UnlockStages;
    Ref<List<int>> m_UnlockAlbums;
};

} // namespace GameLogic

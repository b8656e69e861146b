#pragma once

#include "actors/action/SpineActionController.h"
#include "actors/character/GirlManager.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GameMusicScene.h"
#include "support/BattleTest.h"

namespace GameLogic {

/// A battle, with a way to its actors.
class ActorTest : public BattleTest {
protected:
    static GirlManager& girl() { return GirlManager::instance(); }
    static std::string_view girlAnimation() { return SpineActionController::CurrentAnimationName(GIRL_ACTOR); }
    static Handle<GameObject> ObjectOf(int idx) { return GameMusicScene::instance()->preloads[idx]; }

    /// The notes whose objects are still switched on, by kind and time.
    static std::vector<std::string> NotesOnStage() {
        std::vector<std::string> notes;
        for (const MusicData& note : stage().GetMusicData()) {
            if (note.noteData.type != 0 && ObjectOf(note.objId)->activeSelf())
                notes.push_back(fmt::format("{} at {}", note.noteData.uid, note.tick.ToString()));
        }
        return notes;
    }

    /// Where the middle of a note is drawn.
    static Vec3 CentreOf(int idx) {
        return ObjectOf(idx)->transform().position() + SpineActionController::GetBoneRealPosition("pc", ObjectOf(idx));
    }
};

} // namespace GameLogic

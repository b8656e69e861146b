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

    /// Where the middle of a note is drawn.
    static Vec3 CentreOf(int idx) {
        return ObjectOf(idx)->transform().position() + SpineActionController::GetBoneRealPosition("pc", ObjectOf(idx));
    }
};

} // namespace GameLogic

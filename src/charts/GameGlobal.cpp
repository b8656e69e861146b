/*
 * Keeps the shared battle objects in one struct held as a service and hands out references to its
 * members, so that assigning through an accessor replaces the object for all callers.
 */
#include "charts/GameGlobal.h"

#include "charts/file/ConfigLoader.h"
#include "engine/core/Service.h"
#include "engine/input/Stopwatch.h"

namespace GameLogic::GameGlobal {
namespace {

// Sits in the unnamed namespace, so that other sources reach these members only through the
// accessors below.
struct Slots {
    Ref<TouchScript> touch;
    Ref<GameMissPlay> missPlay;
    Ref<GameTouchPlay> touchPlay;
    Ref<GameMusic> music;
    Ref<GameMusicScene> musicScene;
    Stopwatch stopwatch;
    ConfigLoader configLoader;
};

} // namespace

Ref<TouchScript>& gTouch() {
    return Service<Slots>().touch;
}

Ref<GameMissPlay>& gGameMissPlay() {
    return Service<Slots>().missPlay;
}

Ref<GameTouchPlay>& gGameTouchPlay() {
    return Service<Slots>().touchPlay;
}

Ref<GameMusic>& gGameMusic() {
    return Service<Slots>().music;
}

Ref<GameMusicScene>& gGameMusicScene() {
    return Service<Slots>().musicScene;
}

Stopwatch& stopwatch() {
    return Service<Slots>().stopwatch;
}

ConfigLoader& gConfigLoader() {
    return Service<Slots>().configLoader;
}

} // namespace GameLogic::GameGlobal

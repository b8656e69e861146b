#pragma once

#include "engine/scene/World.h"

namespace Engine {

/// What `World` and `GameObject` share. Nothing else includes this.
struct WorldState {
    struct SceneChange {
        Ref<SceneRequest> request;
        std::function<World::Roots()> build;
        World::Roots trees;
    };

    World::Roots roots;
    std::string activeSceneName;
    std::vector<SceneChange> sceneChanges;
    Signal<const std::string&, const std::string&> onActiveSceneChanged;
    bool isUnloading = false;
    int lastInstanceId = 0;

    std::vector<Handle<GameObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    /// Destroyed, but kept in memory until the end of the frame, since callbacks up the stack may still be in them.
    std::vector<Ref<Object>> remains;
};

} // namespace Engine

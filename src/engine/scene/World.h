#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A change of scene that is under way.
struct SceneRequest {
    /// Where `progress` rests while the scene is built and waits for `allowActivation`.
    static constexpr float HELD_PROGRESS = 0.9f;

    std::string sceneName;
    bool allowActivation = true;
    /// The new objects join the active scene, which stays as it is.
    bool isAdditive = false;
    float progress = 0;
    /// Set when the scene is active, or when it has failed.
    bool isDone = false;
    /// The scene could not be built. The error is logged and the old scene stays.
    bool hasFailed = false;
};

/// The objects that exist: the active scene's, and those kept across scenes.
class World {
public:
    using Roots = std::vector<Ref<GameObject>>;

    /// The live list, kept objects included.
    static const Roots& roots();
    /// Empty before the first scene.
    static const std::string& activeSceneName();

    /// Replaces the active scene at the end of a frame: of this one, unless the request is held. The old objects are
    /// destroyed, the new ones are created and enabled, `onActiveSceneChanged` is raised, and the new objects start
    /// in the next frame. `AssetStore::LoadScene` is the usual caller.
    static Ref<SceneRequest> ChangeScene(std::string name, std::function<Roots()> build);

    /// Raised with the old and the new scene's name; not for the first scene.
    static Signal<const std::string&, const std::string&>& onActiveSceneChanged();

    /// True while the objects of a scene, or of the whole game, are being destroyed.
    static bool isUnloading();

    /// The first active object of that name, or at the end of that path; its first name need not be a root's.
    static Handle<GameObject> Find(std::string_view path);

    template <class T>
    static Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
        for (const Ref<GameObject>& root : roots()) {
            if (!root->IsSearched(inactive))
                continue;
            if (Handle<T> found = root->GetComponentInChildren<T>(inactive))
                return found;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Handle<T>> found;
        for (const Ref<GameObject>& root : roots()) {
            if (root->IsSearched(inactive))
                root->CollectComponents(found, inactive);
        }
        return found;
    }

    /// Adds trees that were built outside the world to the active scene. All are findable before any callback runs.
    static void AddRoots(const Roots& trees);

    /// The frame loop's last step: the deferred destructions, then the scene changes.
    static void FinishFrame();
    /// Destroys every object, kept ones too.
    static void Clear();

private:
    static void FlushDestructions();
    static void AdvanceSceneChanges();
    static void Activate(const std::string& name, const Roots& trees);
    static void Unload(const Roots& trees);
};

} // namespace Engine

/*
 * Looks after the objects that exist and puts destruction and scene changes off to the end of a
 * frame. A scene change is only queued at first; the frame's last step destroys what is doomed,
 * then builds and activates scenes, and then lets go of the destroyed objects. Work lists are
 * swapped out of the shared state before they are walked, because callbacks may add to them.
 */
#include "engine/scene/World.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/scene/WorldState.h"

namespace Engine {
namespace {

WorldState& State() {
    return Service<WorldState>();
}

// Searches depth first. For "a/b", an active object named "a" looks up "b" itself; if that fails,
// the whole path is tried again among its children.
Handle<GameObject> FindActive(const World::Roots& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const Ref<GameObject>& object : objects) {
        // An inactive object hides its whole branch.
        if (!object->activeInHierarchy())
            continue;
        if (object->name() == path.substr(0, slash)) {
            const Handle<GameObject> end =
                slash == std::string_view::npos ? Handle(object.get()) : object->Find(path.substr(slash + 1));
            if (end && end->activeInHierarchy())
                return end;
        }
        if (Handle<GameObject> found = FindActive(object->children(), path))
            return found;
    }
    return nullptr;
}

void Build(WorldState::SceneChange& change) {
    SceneRequest& request = *change.request;
    request.hasFailed = !Guarded("Can't load the scene " + request.sceneName, [&] { change.trees = change.build(); });
    // A failed request is done at once; one that was built is done only after its activation.
    request.isDone = request.hasFailed;
    request.progress = SceneRequest::HELD_PROGRESS;
    // Marks the scene as built, so a held request is not built again in the next frame.
    change.build = nullptr;
}

} // namespace

const World::Roots& World::roots() {
    return State().roots;
}

const std::string& World::activeSceneName() {
    return State().activeSceneName;
}

Ref<SceneRequest> World::ChangeScene(std::string name, std::function<Roots()> build) {
    const Ref<SceneRequest> request = Make<SceneRequest>();
    request->sceneName = std::move(name);
    State().sceneChanges.push_back({request, std::move(build)});
    return request;
}

Signal<const std::string&, const std::string&>& World::onActiveSceneChanged() {
    return State().onActiveSceneChanged;
}

bool World::isUnloading() {
    return State().isUnloading;
}

Handle<GameObject> World::Find(std::string_view path) {
    return FindActive(roots(), path);
}

void World::AddRoots(const Roots& trees) {
    for (const Ref<GameObject>& tree : trees) {
        tree->SetInWorld();
        State().roots.push_back(tree);
    }
    GameObject::RefreshActivity(trees);
}

void World::FinishFrame() {
    FlushDestructions();
    AdvanceSceneChanges();
    // Comes last, so that whatever the scene changes left here goes as well. The list is already
    // empty when the references are dropped.
    std::exchange(State().remains, {});
}

void World::Clear() {
    State().sceneChanges.clear();
    // Destruction callbacks may bring singletons back on new objects.
    constexpr int mostRounds = 8;
    // Walks a copy, because destruction changes the live list. The limit ends the loop even if
    // callbacks go on making objects.
    for (int round = 0; round < mostRounds && !roots().empty(); ++round)
        Unload(Roots(roots()));
    std::exchange(State().remains, {});
}

void World::FlushDestructions() {
    WorldState& state = State();
    // Repeats until both lists stay empty, since destroying one object may doom others.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(state.doomedComponents, {})) {
            // An entry may be gone by its turn, for instance if it was listed twice.
            if (component)
                component->gameObject().DestroyComponentNow(*component);
        }
        for (const Handle<GameObject>& object : std::exchange(state.doomedObjects, {})) {
            if (object)
                Guarded("Destroy", [&] { object->DestroyNow(); });
        }
    }
}

void World::AdvanceSceneChanges() {
    // Changes requested by callbacks during this loop go into the new list and wait for the next
    // frame.
    for (WorldState::SceneChange& change : std::exchange(State().sceneChanges, {})) {
        SceneRequest& request = *change.request;
        if (change.build)
            Build(change);
        if (request.hasFailed)
            continue;
        if (request.allowActivation) {
            if (request.isAdditive)
                AddRoots(change.trees);
            else
                Activate(request.sceneName, change.trees);
            request.progress = 1;
            request.isDone = true;
        } else if (change.request.use_count() > 1) {
            // A held request that nobody refers to could never be released, and is dropped.
            State().sceneChanges.push_back(std::move(change));
        }
    }
}

void World::Activate(const std::string& name, const Roots& trees) {
    const std::string previous = activeSceneName();
    // What exists before the first scene was made for it.
    if (!previous.empty()) {
        // A copy, so that taking out the kept roots does not remove them from the world.
        Roots leaving = roots();
        std::erase_if(leaving, [](const Ref<GameObject>& root) { return root->isKeptAcrossScenes(); });
        Unload(leaving);
    }
    // Set before the new trees are added, so their callbacks already see the new name.
    State().activeSceneName = name;
    AddRoots(trees);
    if (!previous.empty())
        onActiveSceneChanged().RaiseGuarded("Scene change", previous, name);
    // Objects that the callbacks above doomed are destroyed in this frame, not at the end of the
    // next.
    FlushDestructions();
}

void World::Unload(const Roots& trees) {
    State().isUnloading = true;
    GameObject::DestroyTrees(trees);
    State().isUnloading = false;
}

} // namespace Engine

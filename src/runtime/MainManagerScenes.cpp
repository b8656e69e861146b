/*
 * Fits the main camera to the screen after a scene change and prepares skeletons that are still
 * switched off. The preparation spans frames: the objects in the way are collected, switched on
 * unseen, and later initialised and switched off again by a delayed call.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Screen.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "runtime/MainManager.h"
#include "runtime/RuntimeSeams.h"
#include "runtime/time/CoroutineManager.h"
#include "runtime/ui/UIManager.h"

namespace QuilloTools {

namespace {

using Objects = std::vector<Handle<GameObject>>;

/// The objects that are switched off on the way to each hidden skeleton animator: the animators' own, then those above.
Objects FindWhatHidesSkeletons() {
    Objects found;
    // Only an object's own switch counts. One that is off merely because of a parent must stay out
    // of the list, or it would be left switched off afterwards. The search keeps a parent shared
    // by two animators from being listed twice.
    const auto addIfOff = [&](GameObject* object) {
        if (!object->activeSelf() && std::ranges::find(found, Handle(object)) == found.end())
            found.push_back(object);
    };
    const auto animators = GameUtils::FindObjectsOfType<SkeletonAnimator>();
    for (const Handle<SkeletonAnimator>& animator : animators)
        addIfOff(&animator->gameObject());
    for (const Handle<SkeletonAnimator>& animator : animators) {
        for (GameObject* above = animator->gameObject().parent(); above; above = above->parent())
            addIfOff(above);
    }
    return found;
}

// Undoes what `AnimatorsInit` did. The animation returns to its start, as the unseen frames may
// have moved it on, and visibility comes back before the object goes off, or the panel would later
// open unseen.
void InitializeAndHide(GameObject& object) {
    if (const auto skeleton = object.GetComponent<SkeletonAnimator>()) {
        skeleton->Initialize(false);
        if (skeleton->animator())
            GameUtils::SetTime(*skeleton->animator(), 0);
    }
    GameUtils::SetVisible(object, true);
    object.SetActive(false);
}

} // namespace

void MainManager::OnSceneChange() {
    ScreenAdapte();
    AnimatorsInit();
}

void MainManager::ScreenAdapte() {
    const Handle<RectTransform> canvas = UIManager::instance().rectTransform();
    if (!canvas)
        return;

    const Vec2 reference = canvas->gameObject().GetComponent<CanvasScaler>()->referenceResolution() / PIXELS_PER_UNIT;
    const Vec2 screen = Service<Screen>().size();
    // With a reference of 19.2 by 10.8 units and an orthographic size of 5.4, a 4:3 screen shows
    // 1.333 * 10.8 = 14.4 units across, so the camera is widened. With a size of 8 it shows 21.3,
    // which is enough, and the camera stays as it is.
    const float aspect = screen.x / screen.y;
    const Handle<Camera> camera = Camera::main();
    if (camera && aspect < reference.x / reference.y && reference.x > aspect * 2 * camera->orthographicSize()) {
        // The camera widens itself, so that the width still holds when the window is narrowed further.
        camera->setMinAspect(std::max(camera->minAspect(), reference.x / reference.y));
    }

    // This is 4/3 as a float, so a screen of 1024 by 768 still counts as "4:3", as does every
    // narrower one.
    constexpr float WIDEST_SQUARE_SCREEN = 1.3333334f;
    Service<RuntimeSeams>().activeOption("Resolution", aspect <= WIDEST_SQUARE_SCREEN ? "4:3" : "Others");
}

void MainManager::AnimatorsInit() {
    const Objects hidden = FindWhatHidesSkeletons();
    for (const Handle<GameObject>& object : hidden) {
        object->SetActive(true);
        GameUtils::SetVisible(*object, false);
    }
    // The list is copied into the callback, which runs after this method has returned. An object
    // may be destroyed in the meantime, hence the test of each handle.
    const auto hideAgain = [hidden] {
        for (const Handle<GameObject>& object : hidden) {
            if (object)
                InitializeAndHide(*object);
        }
    };
    CoroutineManager::instance().Delay(hideAgain, 2, false);
}

} // namespace QuilloTools

/*
 * Carries a request for a named action to the right actor, as an animator state and as skeleton
 * animations. The forms that take an index look the actor up among the boss, the runner and the
 * chart's objects; those that take an object read its components. Both forms of Play drive the
 * animator first and then PlayWithCopies, which repeats the action on each synchronised copy. A
 * missing actor or component ends the request quietly.
 */
#include "actors/action/SpineActionController.h"
#include "actors/boss/Boss.h"
#include "actors/character/GirlActionController.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

namespace {

// The two actor constants are tested first, because any other index is used directly as a place in
// the scene's list and must lie within it. The result can be null even for a valid index.
Handle<SpineActionController> ControllerOf(int idx) {
    if (idx == BOSS_ACTOR)
        return Boss::Instance().spineActionController();
    if (idx == GIRL_ACTOR) {
        const Handle<GirlActionController> girl = GirlActionController::instance();
        return girl ? girl->spineActionCtrl() : nullptr;
    }
    const Ref<GameMusicScene> notes = GameMusicScene::instance();
    return notes ? notes->spineActionCtrls[idx] : nullptr;
}

Handle<Animator> AnimatorOf(int idx) {
    if (idx == BOSS_ACTOR)
        return Boss::Instance().animator();
    if (idx == GIRL_ACTOR) {
        const Handle<GirlActionController> girl = GirlActionController::instance();
        return girl ? girl->animator() : nullptr;
    }
    const Ref<GameMusicScene> notes = GameMusicScene::instance();
    return notes ? notes->animators[idx] : nullptr;
}

bool HasActions(const Handle<SpineActionController>& actor) {
    return actor && actor->DataCount() > 0;
}

// Animator time is a fraction of the clip: a tick of 0.5 s in a 2 s clip gives 0.25. A tick of
// zero or less begins at 0 without looking for the clip; a missing or zero-length clip is logged
// and also gives 0, which avoids a division by zero.
float NormalizedTimeOf(const Animator& animator, std::string_view state, float tick) {
    if (!(tick > 0))
        return 0;
    const Ref<AnimationClip> clip = animator.FindClip(state);
    if (clip && clip->length() > 0)
        return tick / clip->length();
    Log::Error("{}: the state \"{}\" needs a length to begin part of the way through", animator.name(), state);
    return 0;
}

} // namespace

void SpineActionController::Play(std::string_view actionKey, int idx, float tick, bool isOverride) {
    const Handle<SpineActionController> actor = ControllerOf(idx);
    // An actor with no action records gets nothing at all here, not even the animator state. The
    // form below differs: it plays the state first and skips only the action.
    if (!HasActions(actor))
        return;
    PlayAnimator(actionKey, idx, 0, tick, isOverride);
    actor->PlayWithCopies(actionKey, tick, isOverride);
}

// The tick and isOverride reach only the skeleton's action and the copies; the animator state is
// requested without them.
void SpineActionController::Play(std::string_view actionKey, const Handle<GameObject>& obj, float tick,
                                 Handle<SpineActionController> sac, Handle<Animator> animator, bool isOverride) {
    if (!obj)
        return;
    PlayAnimator(actionKey, obj, std::move(animator));
    if (!sac)
        sac = obj->GetComponent<SpineActionController>();
    if (HasActions(sac))
        sac->PlayWithCopies(actionKey, tick, isOverride);
}

void SpineActionController::PlayWithCopies(std::string_view actionKey, float tick, bool isOverride) {
    PlayByKey(actionKey, isOverride);
    // The time is set on the entry now playing, so this has to come after PlayByKey has chosen the
    // animations.
    if (tick > 0)
        SetCurrentAnimationTime(tick);
    // Each copy goes through Play with its own animator looked up, and so passes the action on to
    // copies of its own. A ring of copies would therefore never end.
    for (const Handle<SpineActionController>& copy : liveCopies())
        Play(actionKey, &copy->gameObject(), tick, copy, nullptr, isOverride);
}

// Returns a separate list with the empty handles removed, so callers can dereference each entry,
// and a change to the member during their loop does not disturb it. Before a list is given the
// result is empty.
std::vector<Handle<SpineActionController>> SpineActionController::liveCopies() const {
    auto copies = m_SyncSpineActionControllers.value_or(std::vector<Handle<SpineActionController>>());
    std::erase(copies, Handle<SpineActionController>());
    return copies;
}

void SpineActionController::PlaySkeleton(std::string_view actionKey, int idx) {
    if (const Handle<SpineActionController> actor = ControllerOf(idx))
        actor->PlayByKey(actionKey, true);
}

void SpineActionController::PlayAnimator(std::string_view actionKey, int idx, int layer, float tick, bool isOverride) {
    const Handle<Animator> animator = AnimatorOf(idx);
    // Without override, a state at 0.4 of its length is left alone and one at 1 or beyond gives
    // way.
    if (!animator || (!isOverride && animator->GetCurrentStateInfo().normalizedTime < 1))
        return;
    // This comes before the state is looked up, so an animator disabled by a pause is enabled
    // again even when it lacks the state.
    animator->setEnabled(true);
    if (!animator->HasState(0, actionKey))
        return;
    animator->setSpeed(1);
    animator->Play(actionKey, layer, NormalizedTimeOf(*animator, actionKey, tick));
}

void SpineActionController::PlayAnimator(std::string_view actionKey, const Handle<GameObject>& obj,
                                         Handle<Animator> animator) {
    if (!obj)
        return;
    if (!animator)
        animator = obj->GetComponent<Animator>();
    if (!animator || !animator->HasState(0, actionKey))
        return;
    animator->setSpeed(1);
    animator->Play(actionKey, 0);
}

void SpineActionController::PlaySkeletonAnim(std::string_view name, int idx, bool isLoop, bool isOverride,
                                             float delay) {
    const Handle<SpineActionController> actor = ControllerOf(idx);
    if (!actor)
        return;
    // The delay matters only for a queued animation; an overriding one starts on cleared tracks.
    if (isOverride) {
        actor->ClearTracks();
        actor->SetAnimation(name, isLoop);
    } else {
        actor->AddAnimation(name, isLoop, delay);
    }
}

std::string_view SpineActionController::CurrentAnimationName(int idx) {
    const Handle<SpineActionController> actor = ControllerOf(idx);
    return actor ? actor->GetCurrentAnimationName() : "";
}

// Any missing link, from the object to the bone, ends in NONE and the zero vector, so a caller
// can't tell an unknown bone from one at the origin.
Vec3 SpineActionController::GetBoneRealPosition(std::string_view boneName, const Handle<GameObject>& obj) {
    const auto player = obj ? obj->GetComponent<SkeletonAnimation>() : nullptr;
    const int bone = player && player->skeletonData() ? player->skeletonData()->FindBone(boneName) : SkeletonData::NONE;
    if (bone == SkeletonData::NONE)
        return Vec3(0);
    Skeleton& skeleton = player->skeleton();
    return {skeleton.BoneToSkeleton(bone).Point(skeleton.LocalPose(bone).position), 0};
}

void SpineActionController::SetSynchroObjectsActive(const Handle<GameObject>& obj, bool val) {
    const auto actor = obj ? obj->GetComponent<SpineActionController>() : nullptr;
    if (!actor)
        return;
    // Only the copies are switched; the actor's own object keeps its state.
    for (const Handle<SpineActionController>& copy : actor->liveCopies())
        copy->gameObject().SetActive(val);
}

} // namespace GameLogic

/*
 * Makes tweens and sequences, and controls them through weak handles. The factories build a
 * TweenState and give it to the TweenRunner service, while the handle keeps only a weak reference.
 * Operations on a handle pass through IfAlive, which locks the state while the action runs and
 * skips the action when the tween is dead. Misuse, such as looping a sequence, therefore throws
 * only on a live tween.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

void PauseState(TweenState& state) {
    state.playing = false;
}

void PlayState(TweenState& state) {
    // A complete tween has nothing left to play forwards, so it plays only if it is set to run
    // backwards.
    state.playing = !state.complete || state.backwards;
}

void KillState(TweenState& state) {
    state.killed = true;
}

void AddStep(TweenState& sequence, TweenState::Step step) {
    if (!sequence.isSequence())
        throw InvalidCastError("Only a sequence can be appended to");
    // A step starts where the sequence ends so far, whatever start it came with. Appending tweens
    // with total durations of 0.5 and 0.3 gives starts of 0 and 0.5 and a duration of 0.8.
    step.start = sequence.duration;
    if (step.tween)
        sequence.duration += step.tween->totalDuration();
    sequence.steps.push_back(std::move(step));
}

} // namespace

// Something else may still hold the state of a dead tween, so a successful lock alone does not
// prove it alive.
std::shared_ptr<TweenState> Tween::Lock() const {
    auto state = m_State.lock();
    return state && state->isAlive() ? state : nullptr;
}

template <class Action>
Tween Tween::IfAlive(Action action) const {
    // A callback that the action sets off may destroy this handle's owner.
    const Tween self = *this;
    // The shared pointer keeps the state in being until the action returns, even if everything
    // else lets go of it meanwhile.
    if (const auto state = Lock())
        action(*state);
    return self;
}

Tween Tween::Run(Handle<Object> target, float duration, std::function<void(float)> apply, Callback begin) {
    const auto state = std::make_shared<TweenState>();
    state->duration = std::max(duration, 0.f);
    state->ease = Ease::OutQuad;
    state->apply = std::move(apply);
    state->begin = std::move(begin);
    Service<TweenRunner>().Add(state, UpdateType::Frame);
    return Tween(state).SetTarget(std::move(target));
}

Tween Tween::Track(Handle<Object> target, double duration, std::function<void(double)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->duration = std::max(duration, 0.0);
    state->track = std::move(apply);
    Service<TweenRunner>().Add(state, UpdateType::Frame);
    return Tween(state).SetTarget(std::move(target));
}

Tween Tween::LocalMoveY(Transform& transform, float end, float duration) {
    // The lambdas run after this call has returned, so they capture a handle by value and not the
    // reference.
    const Handle target(&transform);
    const auto set = [target](float value) {
        // The position is read afresh each time, so changes that others make to x and z are kept.
        Vec3 position = target->localPosition();
        position.y = value;
        target->setLocalPosition(position);
    };
    const auto get = [target] { return target->localPosition().y; };
    return To(target, get, set, end, duration);
}

Tween Tween::RotateBy(Transform& transform, float degrees, float duration) {
    // The end is fixed now, while the start is read when the tween starts. From 30 by 90 degrees
    // the goal is 120, even if something turns the transform during a delay.
    const float end = transform.localRotation() + degrees;
    return To(&transform, &Transform::localRotation, &Transform::setLocalRotation, end, duration);
}

Tween Tween::Sequence(UpdateType updateType) {
    const auto state = std::make_shared<TweenState>();
    Service<TweenRunner>().Add(state, updateType);
    return Tween(state);
}

void Tween::PauseAllOf(const Object& target) {
    Service<TweenRunner>().ForEachOf(target, PauseState);
}

void Tween::PlayAllOf(const Object& target) {
    Service<TweenRunner>().ForEachOf(target, PlayState);
}

Tween Tween::Append(const Tween& tween) const {
    return IfAlive([&](TweenState& state) {
        const auto child = tween.Lock();
        // A dead tween adds no step, so whatever is appended next takes its place in time.
        if (!child)
            return;
        // The next step starts after this one's total duration, so that must be finite. The check
        // comes before any change, so a refusal leaves both tweens as they were.
        if (child->loops == FOREVER)
            throw RangeError("An endless tween cannot be part of a sequence");
        AddStep(state, {0, {}, child});
        // Set only after AddStep has accepted the step. If this is not a sequence, the throw
        // leaves the child unmarked.
        child->nested = true;
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return IfAlive([&](TweenState& state) {
        // The empty step has no effect of its own, but adding it checks that this is a sequence.
        // The wait comes from the longer duration: after 0.5 s of steps, an interval of 0.2 makes
        // the next one start at 0.7.
        AddStep(state, {});
        state.duration += std::max(seconds, 0.f);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    // A callback takes no time, so several in a row share one start and keep their order in the
    // list.
    return IfAlive([&](TweenState& state) { AddStep(state, {0, std::move(callback), nullptr}); });
}

Tween Tween::SetEase(Ease ease) const {
    return IfAlive([&](TweenState& state) {
        state.ease = ease;
        // Drops a curve set earlier, so that the later call counts.
        state.curve = nullptr;
    });
}

Tween Tween::SetEase(const Ref<AnimationCurve>& curve) const {
    return IfAlive([&](TweenState& state) {
        if (curve)
            state.curve = curve;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return IfAlive([&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return IfAlive([&](TweenState& state) {
        if (state.isSequence())
            throw InvalidCastError("A sequence cannot loop");
        // Any negative count means FOREVER, and 0 becomes one pass.
        state.loops = count < 0 ? FOREVER : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return IfAlive([&](TweenState& state) { state.autoKill = autoKill; });
}

Tween Tween::SetTarget(Handle<Object> target) const {
    return IfAlive([&](TweenState& state) { state.target = std::move(target); });
}

Tween Tween::SetTimeScale(float scale) const {
    // A negative scale becomes 0, so this cannot reverse a tween; PlayBackwards does that.
    return IfAlive([&](TweenState& state) { state.timeScale = std::max(scale, 0.f); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return IfAlive([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return IfAlive([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Pause() const {
    return IfAlive(PauseState);
}

void Tween::Play() const {
    IfAlive(PlayState);
}

void Tween::PlayForward() const {
    IfAlive([](TweenState& state) {
        // PlayState looks at the direction, so it must be set first.
        state.backwards = false;
        PlayState(state);
    });
}

void Tween::PlayBackwards() const {
    IfAlive([](TweenState& state) {
        if (state.isSequence())
            throw InvalidCastError("A sequence cannot play backwards");
        state.backwards = true;
        // Cleared so that a finished tween can run back from its end.
        state.complete = false;
        state.playing = true;
    });
}

void Tween::Restart() const {
    IfAlive([](TweenState& state) {
        state.Reset();
        state.playing = true;
    });
}

void Tween::Rewind() const {
    IfAlive([](TweenState& state) { state.Rewind(); });
}

void Tween::Complete() const {
    IfAlive([](TweenState& state) {
        // An endless tween has no end to seek, and one already complete must not finish a second
        // time.
        if (state.complete || state.loops == FOREVER)
            return;
        // The end is reached going forwards, even if the tween was on its way back.
        state.backwards = false;
        state.Seek(state.totalDuration());
    });
}

void Tween::Kill() const {
    IfAlive(KillState);
}

bool Tween::isAlive() const {
    return Lock() != nullptr;
}

bool Tween::isPlaying() const {
    const auto state = Lock();
    return state && state->playing;
}

} // namespace Engine

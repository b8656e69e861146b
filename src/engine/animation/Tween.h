#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Maths.h"
#include "engine/core/Object.h"

namespace Engine {

class AnimationCurve;
class Transform;
class TweenState;

/// When a tween advances: once a frame by the scaled frame time, or once a fixed step.
enum class UpdateType { Frame, Fixed };

enum class LoopType {
    Restart,
    Yoyo,        ///< Every other pass runs backwards.
    Incremental, ///< Each pass goes on from where the last one ended.
};

/// A safe handle to a value that moves over time, or to a sequence of intervals, callbacks and such movements.
///
///     m_Fade = Tween::To(group, &CanvasGroup::alpha, &CanvasGroup::setAlpha, 0.f, 0.2f).SetEase(Ease::Linear);
///     Tween::Sequence().AppendInterval(0.5f).AppendCallback([panel] { ... });
///
/// A tween plays from the moment it is made and first advances at the next update, even when its length is zero.
/// It runs whether or not anyone keeps the handle, and dies when it completes, is killed or its target is destroyed.
/// Every operation on an empty or dead handle does nothing, and every operation may be used inside a callback.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int FOREVER = -1;
    /// Seconds: a tween this near its end has ended. A hundred steps of 0.01f add up to a hair under 1, and must still
    /// end a tween of 1 s.
    static constexpr double TOLERANCE = 1e-5;

    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1. `begin` runs just before, each time the tween starts.
    /// `target` may be empty. The ease is OutQuad until another is set.
    static Tween Run(Handle<Object> target, float duration, std::function<void(float)> apply, Callback begin = {});

    /// Calls `apply` with the seconds into each pass, from 0 to `duration`, at a double's precision and without an
    /// ease: for a caller that works out its values itself, as a gauge running a great many laps does.
    static Tween Track(Handle<Object> target, double duration, std::function<void(double)> apply);

    /// Moves a float, vector or colour to `end`. The start is read when the tween starts (after its delay), and
    /// read again after Restart. `get` and `set` are member functions of the target, or lambdas.
    template <class Get, class Set, class T>
    static Tween To(Handle<Object> target, Get get, Set set, T end, float duration) {
        const auto start = std::make_shared<T>(end);
        return Run(
            target, duration, [=](float progress) { Write(target, set, Blend(*start, end, progress)); },
            [=] { *start = Read(target, get); });
    }

    /// Moves a value from `start` to what it is now. `start` is written at once, even when a delay follows.
    template <class Get, class Set, class T>
    static Tween From(Handle<Object> target, Get get, Set set, T start, float duration) {
        const T end = Read(target, get);
        Write(target, set, start);
        return Run(target, duration, [=](float progress) { Write(target, set, Blend(start, end, progress)); });
    }

    /// Moves a transform up or down within its parent, leaving the other axes free.
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    /// Turns a transform by `degrees` from where it stands.
    static Tween RotateBy(Transform& transform, float degrees, float duration);

    /// An empty time line, with a linear ease.
    static Tween Sequence(UpdateType updateType = UpdateType::Frame);

    /// Act on every tween of a target.
    static void PauseAllOf(const Object& target);
    static void PlayAllOf(const Object& target);

    /// These add to the end of a sequence. An appended tween, which must not loop for ever, is then run by it.
    Tween Append(const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    /// On a sequence the ease shapes the whole time line. An empty curve reference changes nothing.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Ref<AnimationCurve>& curve) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes, or FOREVER. Sequences do not loop.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// With false the tween stays alive when complete, so that it can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// The tween dies silently with its target.
    Tween SetTarget(Handle<Object> target) const;
    Tween SetTimeScale(float scale) const;
    /// Each replaces the earlier callback. An error in a callback is logged and the tween goes on.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    Tween Pause() const;
    /// Goes on from where it was paused; a complete tween stays complete.
    void Play() const;
    void PlayForward() const;
    /// Runs back to the start and stops there. Not for sequences.
    void PlayBackwards() const;
    /// Plays forwards from the very beginning, delay included.
    void Restart() const;
    /// Goes back to the beginning and shows it, playing or paused as before.
    void Rewind() const;
    /// Jumps to the end and runs the callbacks before returning. An endless tween is left alone.
    void Complete() const;
    /// Ends the tween where it stands, without callbacks.
    void Kill() const;

    bool isAlive() const;
    explicit operator bool() const { return isAlive(); }
    bool isPlaying() const;

private:
    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

    /// The state, or null when the tween is dead.
    std::shared_ptr<TweenState> Lock() const;

    template <class Action>
    Tween IfAlive(Action action) const;

    template <class T>
    static T Blend(const T& start, const T& end, float progress) {
        return progress == 1 ? end : Lerp(start, end, progress);
    }

    // A getter or setter is a member function of the target, or a function that captures what it needs.
    template <class Get>
    static auto Read(const Handle<Object>&, const Get& get) {
        return get();
    }
    template <class T, class Owner>
    static auto Read(const Handle<Object>& target, T (Owner::*get)() const) {
        return (dynamic_cast<Owner&>(*target).*get)();
    }
    template <class Set, class T>
    static void Write(const Handle<Object>&, const Set& set, const T& value) {
        set(value);
    }
    template <class Argument, class Owner, class T>
    static void Write(const Handle<Object>& target, void (Owner::*set)(Argument), const T& value) {
        (dynamic_cast<Owner&>(*target).*set)(value);
    }

    std::weak_ptr<TweenState> m_State;
};

} // namespace Engine

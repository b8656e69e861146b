#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

// A sequence of waits that reads top to bottom:
//
//     Task Lantern::Flicker() {
//         co_await WaitSeconds(0.2f);
//         setLit(false);
//         co_await WaitUntil([] { return IsNight(); });
//         co_await FadeIn(); // another Task
//     }
//
//     StartTask(Flicker());
//
// Take a task's arguments by value, and never make a capturing lambda a coroutine: its captures die at the first wait.
// Inside a `co_await` expression, capture by reference and build no aggregates that own something: GCC 12 destroys
// such temporaries twice.

namespace Engine {

struct TaskState;

/// The moments of a frame at which tasks go on.
enum class TaskMoment { FixedStep, Frame, EndOfFrame };

/// What a task waits for: the first such moment at which `isOver`, if there is one, holds.
struct Wait {
    TaskMoment moment = TaskMoment::Frame;
    std::function<bool()> isOver;
};

Wait WaitNextFrame();
/// Until after this frame is drawn.
Wait WaitEndOfFrame();
Wait WaitFixedStep();
/// Scaled time.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);

/// Tested once a frame, from the next frame on.
template <class Condition>
Wait WaitUntil(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition> ||
                      std::is_same_v<Condition, std::function<bool()>>,
                  "Capture by reference: a task's locals outlast its waits");
    return {TaskMoment::Frame, std::forward<Condition>(condition)};
}

/// A coroutine that has not begun. Start it with `Component::StartTask`, or await it from another task.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Suspends the awaiting task until the runner finds its wait over.
    struct WaitAwaiter : std::suspend_always {};

    /// Runs a nested task to its end and passes its exception on.
    struct TaskAwaiter {
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Coroutine outer) const;
        void await_resume() const;

        Coroutine inner;
    };

    struct FinalAwaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    struct promise_type {
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(const Wait& wait);
        TaskAwaiter await_transform(Task&& inner) { return {inner.m_Coroutine}; }

        TaskState* state = nullptr;
        Coroutine outer;
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept;
    Task& operator=(Task&&) = delete;
    ~Task();

private:
    friend class TaskRunner;

    explicit Task(Coroutine coroutine) : m_Coroutine(coroutine) {}

    Coroutine m_Coroutine;
};

/// Refers to a started task. An empty handle, or one to a finished task, does nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : m_State(std::move(state)) {}

    bool isRunning() const;
    /// A task that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<TaskState> m_State;
};

class TaskRunner {
public:
    /// Runs the task up to its first wait. It belongs to nobody; `Component::StartTask` ties one to an object.
    /// An exception ends the task and is logged.
    static TaskHandle Start(Task task);

    static void BeginFrame();
    /// Resumes the tasks whose wait is over, in the order in which they were started.
    static void Resume(TaskMoment moment);
    static void StopAll();
};

} // namespace Engine

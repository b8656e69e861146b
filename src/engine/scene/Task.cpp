/*
 * Runs coroutines as tasks that pause at waits and go on at set moments of a frame. Starting a
 * task gives it a shared state, and each pass over the running list steps the tasks whose wait
 * matches the moment. Nested tasks use the state of the outermost one, and control moves between
 * them by handing over coroutine handles. The frame counter must advance between frames, or a task
 * that waits for the frame moment is not resumed.
 */
#include "engine/scene/Task.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Time.h"

namespace Engine {

struct TaskState {
    /// The outermost coroutine, which owns the nested ones. Empty once the task has ended.
    std::optional<Task> body;
    Task::Coroutine outermost;
    // The coroutine to resume next. It differs from `outermost` while a nested task is awaited.
    Task::Coroutine innermost;
    Wait wait;
    int waitBeganInFrame = 0;
    // Set while the coroutine or its wait condition runs, when destroying `body` would free a
    // frame that is in use.
    bool isExecuting = false;
    bool isOver = false;
};

namespace {

struct Tasks {
    std::vector<std::shared_ptr<TaskState>> running;
    int frame = 0;
};

/// Lets a wait of 0.1 s end after ten frames of 0.01 s, whatever the rounding of the sum.
constexpr double TIME_TOLERANCE = 1e-6;

Wait WaitOnClock(double (*clock)(), float seconds) {
    // At clock 2.0, a wait of 0.5 s falls due at 2.499999. A wait of 0 is over at its first test.
    const double due = clock() + seconds - TIME_TOLERANCE;
    return WaitUntil([clock, due] { return clock() >= due; });
}

// For a task that is executing this only sets the mark; `Step` calls it again once the coroutine
// has suspended, and the frames are destroyed then.
void End(TaskState& task) {
    task.isOver = true;
    if (task.isExecuting)
        return;
    task.wait = {};
    task.body.reset();
}

/// Runs the task to its next wait if the present one is over. The condition counts as part of the task.
void Step(TaskState& task) {
    task.isExecuting = true;
    const bool succeeded = Guarded("Task", [&] {
        // `isOver` comes after the condition because the condition may itself stop the task.
        if ((task.wait.isOver && !task.wait.isOver()) || task.isOver)
            return;
        task.innermost.resume();
        if (const std::exception_ptr error = task.outermost.promise().error)
            std::rethrow_exception(error);
    });
    task.isExecuting = false;
    if (!succeeded || task.isOver || task.outermost.done())
        End(task);
}

} // namespace

Wait WaitNextFrame() {
    return {TaskMoment::Frame};
}

Wait WaitEndOfFrame() {
    return {TaskMoment::EndOfFrame};
}

Wait WaitFixedStep() {
    return {TaskMoment::FixedStep};
}

Wait WaitSeconds(float seconds) {
    return WaitOnClock(Time::time, seconds);
}

Wait WaitRealSeconds(float seconds) {
    return WaitOnClock(Time::realtimeSinceStartup, seconds);
}

Task::Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}

Task::~Task() {
    if (m_Coroutine)
        m_Coroutine.destroy();
}

Task::WaitAwaiter Task::promise_type::await_transform(const Wait& wait) {
    state->wait = wait;
    state->waitBeganInFrame = Service<Tasks>().frame;
    return {};
}

std::coroutine_handle<> Task::TaskAwaiter::await_suspend(Coroutine outer) const {
    TaskState* state = outer.promise().state;
    inner.promise().state = state;
    inner.promise().outer = outer;
    state->innermost = inner;
    return inner;
}

void Task::TaskAwaiter::await_resume() const {
    if (inner.promise().error)
        std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Coroutine finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost task has nothing to go back to, so control returns to `Step`.
    if (!promise.outer)
        return std::noop_coroutine();
    promise.state->innermost = promise.outer;
    return promise.outer;
}

bool TaskHandle::isRunning() const {
    const auto state = m_State.lock();
    return state && !state->isOver;
}

void TaskHandle::Stop() const {
    if (const auto state = m_State.lock(); state && !state->isOver)
        End(*state);
}

TaskHandle TaskRunner::Start(Task task) {
    const auto state = std::make_shared<TaskState>();
    state->outermost = task.m_Coroutine;
    state->innermost = task.m_Coroutine;
    state->outermost.promise().state = state.get();
    state->body.emplace(std::move(task));
    // Listed before its first step, so tasks that it starts are resumed after it.
    Service<Tasks>().running.push_back(state);
    Step(*state);
    return TaskHandle(state);
}

void TaskRunner::BeginFrame() {
    Tasks& tasks = Service<Tasks>();
    ++tasks.frame;
    // Ended tasks are removed here and not in `Resume`, which walks the list by index.
    std::erase_if(tasks.running, [](const auto& task) { return task->isOver; });
}

void TaskRunner::Resume(TaskMoment moment) {
    Tasks& tasks = Service<Tasks>();
    // Tasks started during the pass are appended beyond this count. They have already run to their
    // first wait.
    const std::size_t count = tasks.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskState& task = *tasks.running[i];
        const bool isTooSoon = moment == TaskMoment::Frame && task.waitBeganInFrame == tasks.frame;
        if (!task.isOver && task.wait.moment == moment && !isTooSoon)
            Step(task);
    }
}

void TaskRunner::StopAll() {
    // The list is emptied first, so a task started by a destructor goes into a new list and does
    // not disturb the loop.
    for (const auto& task : std::exchange(Service<Tasks>().running, {}))
        End(*task);
}

} // namespace Engine

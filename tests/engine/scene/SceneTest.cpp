/*
 * Checks the life of objects in a scene: the order of their callbacks, failures, tasks, cloning,
 * changes of scene, fixed steps and placement. Witness components write each callback into one
 * shared diary, which a test takes and so empties, leaving the next look with what happened since.
 * Tasks count their steps in a shared number instead, whose use count also tells whether the task
 * has let go of it.
 */
#include "engine/assets/AssetStore.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Service<Diary>().lines, {});
}

/// Writes its callbacks in the diary, and throws from the one named `failsIn`.
class Witness : public Component {
public:
    static void Describe(TypeBuilder<Witness>& type) {
        type.Field("failsIn", &Witness::failsIn);
        // The field is "friend" in JSON, a word C++ keeps for itself.
        type.Field("friend", &Witness::companion);
    }

    void Note(const std::string& moment) {
        // Written before the throw, so a callback that fails is still in the diary.
        Service<Diary>().lines.push_back(name() + " " + moment);
        if (moment == failsIn)
            ThrowNullReference();
    }

    std::string failsIn;
    Handle<Witness> companion;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

class SceneTest : public EngineTest {
protected:
    // The kind has to be registered before a test spawns JSON that names it.
    SceneTest() { Register<Witness, Component>("Witness"); }

    // The parent "a" refers to its child "b" by name, although "b" comes later in the text.
    Handle<GameObject> SpawnPair() {
        return Spawn(R"({"name": "a", "components": [{"kind": "Witness", "friend": "b"}],
                         "children": [{"name": "b", "components": [{"kind": "Witness"}]}]})");
    }
};

// The pointer is taken by value, so the task holds a share of the number until its frame is freed.
Task Count(std::shared_ptr<int> steps) {
    ++*steps;
    co_await WaitSeconds(0.1f);
    ++*steps;
}

Task CountTwiceThenFail(std::shared_ptr<int> steps) {
    co_await Count(steps);
    // The reference is to this task's own parameter, which lives on in its frame while it waits.
    co_await WaitUntil([&steps] { return *steps == 2; });
    co_await Count(steps);
    ThrowNullReference();
}

Task HideAndWait(Handle<GameObject> object, std::shared_ptr<int> steps) {
    co_await WaitNextFrame();
    object->SetActive(false);
    ++*steps;
    co_await WaitNextFrame();
    ++*steps;
}

} // namespace

TEST_F(SceneTest, CallsComponentsInTheDocumentedOrder) {
    const Handle<GameObject> object = SpawnPair();
    EXPECT_THAT(TakeDiary(), ElementsAre("a created", "b created", "a enabled", "b enabled"));

    object->Destroy();
    RunFrames();
    // Destroy only marks the object: it still starts and goes through one whole frame, and is
    // disabled and destroyed at the end of it. Within each stage the parent comes before the
    // child.
    EXPECT_THAT(TakeDiary(), ElementsAre("a started", "b started", "a fixed", "b fixed", "a update", "b update",
                                         "a late", "b late", "a disabled", "b disabled", "a destroyed", "b destroyed"));
}

TEST_F(SceneTest, AFailingCallbackIsLoggedAndStopsNoOther) {
    SpawnPair()->GetComponent<Witness>()->failsIn = "update";
    RunFrames();
    // The error in a's update keeps neither b from its update nor a from its later callbacks.
    EXPECT_THAT(TakeDiary(), testing::IsSupersetOf({"b update", "a late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Witness of \"a\"")));
}

TEST_F(SceneTest, HandlesAndTasksSurviveTheirObject) {
    const Handle<Witness> witness = SpawnPair()->GetComponent<Witness>();
    const auto steps = std::make_shared<int>(0);
    const TaskHandle task = witness->StartTask(Count(steps));
    witness->gameObject().Destroy();
    // The handle holds until the frame in which the object is really removed, and is empty after
    // that.
    EXPECT_TRUE(witness);

    RunFor(1);
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->name(), NullReferenceError);
    EXPECT_FALSE(task.isRunning());
    // The task ran up to its first wait when it was started and never got past it. A use count of
    // 1 shows that its frame was freed, not just left waiting.
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(SceneTest, NestedTasksWaitInTurnAndPassErrorsOn) {
    const auto steps = std::make_shared<int>(0);
    TaskRunner::Start(CountTwiceThenFail(steps));
    // The wait of 0.1 seconds ends in the tenth frame. The condition is met in the frame after,
    // where the second count makes 3, and ten frames later it makes 4 and the error follows.
    RunFrames(9);
    EXPECT_EQ(*steps, 1);
    RunFrames(1);
    EXPECT_EQ(*steps, 2);
    RunFrames(11);
    EXPECT_EQ(*steps, 4);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(SceneTest, ATaskThatHidesItsOwnObjectEndsAtItsNextWait) {
    const Handle<GameObject> object = SpawnPair();
    const auto steps = std::make_shared<int>(0);
    object->GetComponent<Witness>()->StartTask(HideAndWait(object, steps));
    RunFrames(1);
    // Showing the object again must not revive the task, which ended when it waited on a hidden
    // object.
    object->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(*steps, 1);
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    const Handle<GameObject> original = SpawnPair();
    const Handle<Witness> outsider = GameObject::Create("c")->AddComponent<Witness>();
    original->Find("b")->GetComponent<Witness>()->companion = outsider;

    const Handle<GameObject> copy = GameObject::Instantiate(*original);
    const Handle<Witness> inner = copy->Find("b")->GetComponent<Witness>();
    // The clone's "a" points at the clone's own "b", not at the original's. The object "c" lies
    // outside what was cloned, so both share it.
    EXPECT_EQ(copy->GetComponent<Witness>()->companion, inner);
    EXPECT_EQ(inner->companion, outsider);
}

TEST_F(SceneTest, AHeldSceneReplacesAllButKeptObjectsOnceReleased) {
    AddContent("one/One.scene.json", R"({"objects": [{"name": "kept"}, {"name": "old"}]})");
    AddContent("two/Two.scene.json", R"({"objects": [{"name": "new", "components": [{"kind": "Witness"}]}]})");
    AssetStore& store = Service<AssetStore>();
    store.LoadScene("One");
    RunFrames();
    World::Find("kept")->KeepAcrossScenes();
    // Added after the first scene is in place, so the diary hears of the second change alone.
    World::onActiveSceneChanged().Add([](auto& from, auto& to) { Service<Diary>().lines.push_back(from + ">" + to); });

    const Ref<SceneRequest> request = store.LoadScene("Two");
    // Set before any frame runs, so the scene loads but cannot take over yet.
    request->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(request->progress, SceneRequest::HELD_PROGRESS);
    EXPECT_THAT(TakeDiary(), IsEmpty());

    request->allowActivation = true;
    RunFrames();
    // The new scene's objects are created and enabled before the change is announced.
    EXPECT_THAT(TakeDiary(), ElementsAre("new created", "new enabled", "One>Two"));
    EXPECT_TRUE(request->isDone && World::Find("kept") && !World::Find("old"));
}

TEST_F(SceneTest, RunsAHundredFixedStepsASecondAtAnyFrameRate) {
    SpawnPair();
    for (const int rate : {30, 70, 240}) {
        // As many frames as the rate make one second. At 30 a frame holds three steps and a third,
        // at 240 less than half a step, so what is left over must carry on into the next frame.
        m_FrameSeconds = 1.0 / rate;
        RunFrames(rate);
        EXPECT_EQ(std::ranges::count(TakeDiary(), "a fixed"), 100) << rate;
    }
}

TEST_F(SceneTest, LaysRectanglesOutInTheirParentAndKeepsAWorldPlacement) {
    const Handle<GameObject> panel = Spawn(R"({"name": "panel", "scale": 2, "rect": {"size": [200, 100]}, "children": [
        {"name": "corner", "rect": {"anchor": "top-right", "position": [-10, -10], "size": [20, 20]}},
        {"name": "inset", "rect": {"margin": [10, 0, 30, 0]}}]})");
    // The margins take 10 on the left and 30 on the right from a width of 200. That moves the
    // middle 10 to the left, which the panel's scale doubles to -20.
    EXPECT_EQ(panel->Find("inset")->rectTransform()->size(), Vec2(160, 100));
    EXPECT_EQ(panel->Find("inset")->transform().position(), Vec3(-20, 0, 0));

    const Handle<GameObject> corner = panel->Find("corner");
    corner->SetParent(nullptr, Keep::World);
    // From the panel's corner at (100, 50) the offset leads to (90, 40), which doubled is (180,
    // 80). Without its parent the object must carry that scale itself.
    EXPECT_EQ(corner->transform().position(), Vec3(180, 80, 0));
    EXPECT_EQ(corner->transform().localScale(), Vec3(2));
}

} // namespace Engine

/*
 * Measures where the bone "pc" of each note skeleton stands at two moments of the animation "in":
 * at (0, 0) at the hit time, and left of x = -5.5 at the end.
 */
#include "engine/animation/Skeleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Service.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NoteFlightTest : public EngineTest {
protected:
    // Sets "in" anew on each call, so `seconds` counts from the animation's start even for a
    // skeleton that was measured before.
    static Vec2 CentreAt(Skeleton& note, float seconds) {
        note.SetAnimation(0, "in", false);
        note.Update(seconds);
        return note.BoneToSkeleton(note.data().FindBone("pc")).origin;
    }
};

TEST_F(NoteFlightTest, EveryNoteCrossesTheStrikePointAtItsLeadAndLeavesTheWidestScreen) {
    AssetStore& store = Service<AssetStore>();
    store.Open("content");
    int notes = 0;
    for (const AssetFile& file : store.files()) {
        if (file.suffix != "skeleton.json")
            continue;
        SCOPED_TRACE(file.path);
        Skeleton skeleton(store.Load(file).As<SkeletonData>());
        if (!skeleton.data().FindAnimation("note_charge"))
            continue;
        ++notes;
        const bool isThrown = file.name.ends_with("_shot") || file.name.ends_with("_thrown_block");
        const Vec2 atHitTime = CentreAt(skeleton, isThrown ? 1.0f : 1.5f);
        EXPECT_NEAR(atHitTime.x, 0, 0.001);
        EXPECT_NEAR(atHitTime.y, 0, 0.001);
        EXPECT_LT(CentreAt(skeleton, skeleton.data().FindAnimation("in")->duration).x, -5.5);
    }
    // Without this check, a content folder with no matching skeleton would pass with nothing
    // measured.
    EXPECT_GT(notes, 0);
}

} // namespace
} // namespace Engine

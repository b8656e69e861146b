/*
 * Checks the object pools and the two services built on them, effects and sounds. An instance is
 * spawned from a pool, given back by FastDestroy or when its effect or sound ends, and then handed
 * out again. The tests therefore compare handles, to see whether an instance was reused, and look
 * for state or callbacks left over from its earlier use.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "runtime/RuntimeTest.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/effects/PoolManager.h"
#include "runtime/scenes/SceneManager.h"
#include "support/GameTest.h"

namespace GameLogic {
namespace {

using PoolTest = RuntimeTest;

TEST_F(PoolTest, ReusesInstancesButNeverADestroyedOne) {
    PoolManager& pools = PoolManager::instance();
    const Ref<FastPool> pool = pools.MakeFastPool(Spawn(R"({"name": "Cell"})"), 1, 1);
    const Handle<GameObject> first = pool->Spawn();
    const Handle<GameObject> extra = pool->Spawn();
    pools.FastDestroy(first);
    // The cache has room for one, so the first instance is kept and this one is destroyed, which
    // shows once a frame has run.
    pools.FastDestroy(extra);
    RunFrames();
    EXPECT_FALSE(extra);
    EXPECT_EQ(pool->Spawn(), first);

    // Given back twice: the second time it is inactive, and so destroyed while it lies in the cache.
    pools.FastDestroy(first);
    pools.FastDestroy(first);
    // The destroyed instance still lies in the cache at this point, as destruction takes effect
    // only with the next frame; the spawn must pass over it.
    const Handle<GameObject> fresh = pool->Spawn();
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(fresh && fresh->activeSelf());
}

TEST_F(PoolTest, APoolWhoseTemplateIsGoneIsReplaced) {
    const Handle<GameObject> old = Spawn(R"({"name": "Cell"})");
    PoolManager::instance().MakeFastPool(old, 0);
    old->DestroyNow();
    // The new template has the same name as the old one, but the pool kept for that name can no
    // longer copy anything.
    EXPECT_TRUE(PoolManager::instance().FastInstantiate(Spawn(R"({"name": "Cell"})"), 0));
}

class EffectTest : public RuntimeTest {
protected:
    EffectTest() {
        // The longest particle lifetime of 0.5 outlasts the 0.3 tween and sets the time to die.
        // The rotation loops without end and must not count, or the effect would never finish.
        AddContent("fx/spark.template.json", R"({"position": [1, 2], "components": [
            {"kind": "ParticleSystem", "lifetime": [0.2, 0.5], "bursts": [[0, 3]]},
            {"kind": "TweenAnimation", "property": "scale", "to": 2, "duration": 0.3},
            {"kind": "TweenAnimation", "property": "rotation", "to": 90, "duration": 9, "loops": -1}]})");
        AddContent("a/Welcome.scene.json", R"({"objects": []})");
        AddContent("b/Loading.scene.json", R"({"objects": []})");
        Start();
    }
};

TEST_F(EffectTest, LivesAsLongAsItsLongestPartAndHoldsStillInAPause) {
    EffectManager& effects = EffectManager::instance();
    const Handle<GameObject> spark = effects.Play("spark");
    EXPECT_EQ(spark->transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(effects["spark"]->dieTime, 0.5f);

    RunFor(0.1);
    // Destroys an idle instance in the cache, so that pausing and resuming have to cope with a
    // dead entry.
    effects["spark"]->pool()->cached().front()->Destroy();
    effects.Pause();
    const Vec3 scale = spark->transform().localScale();
    RunFor(2);
    EXPECT_EQ(spark->transform().localScale(), scale);
    effects.Resume();
    // The pause does not count: 0.1 + 0.35 = 0.45 is still short of 0.5, and the next 0.1 passes
    // it.
    RunFor(0.35);
    EXPECT_TRUE(spark->activeSelf());
    RunFor(0.1);
    EXPECT_FALSE(spark->activeSelf());

    EXPECT_EQ(effects.Play("spark"), spark);
    EXPECT_EQ(spark->transform().localScale().x, 1);
    RunFrames();
    EXPECT_EQ(spark->GetComponent<ParticleSystem>()->particleCount(), 3);
}

TEST_F(EffectTest, TheLoadingSceneUnloadsThemAll) {
    EffectManager& effects = EffectManager::instance();
    SceneManager::instance().LoadSceneSync("Welcome");
    RunFrames();
    const Ref<Effect> old = effects.Preload("spark");
    effects.Play("spark");
    SceneManager::instance().LoadSceneSync("Loading");
    RunFrames();
    EXPECT_FALSE(effects["spark"]);

    EXPECT_TRUE(effects.Play("spark"));
    // The old effect was already unloaded with the scene. Unloading it again must not take away
    // the pool that the new effect of the same name now uses.
    effects.Unload(old);
    EXPECT_TRUE(PoolManager::instance()["spark"]);
    EXPECT_FALSE(effects.Play("no_such_effect"));
}

using SoundTest = GameTest;

TEST_F(SoundTest, OnlyASoundThatRunsToItsEndCallsBack) {
    StartGame();
    AudioManager& audio = AudioManager::instance();
    std::string ended;
    const Handle<AudioSource> cut = audio.PlayOneShot("sfx_victory", [&] { ended += "cut "; });
    PoolManager::instance().FastDestroy(&cut->gameObject());
    const Handle<AudioSource> whole = audio.PlayOneShot("sfx_tick", [&] { ended += "whole "; });
    // Both sounds use the same source, so a callback left over from the cut sound would run when
    // this one ends.
    ASSERT_EQ(whole, cut);
    Play("wait 5");
    EXPECT_FALSE(whole->gameObject().activeSelf());

    audio.PlayOneShot("sfx_victory", [&] { ended += "recalled "; });
    Play("load Welcome\nwait 6");
    EXPECT_EQ(ended, "whole ");
}

TEST_F(SoundTest, LaterSourcesTakeTheEffectVolume) {
    StartGame();
    AudioManager& audio = AudioManager::instance();
    for (const Handle<GameObject>& object : audio.pool()->gameObjects())
        object->GetComponent<AudioSource>()->setVolume(0.25f);
    // Loops keep their sources, so the calls cannot share one, and a source added on the way must
    // have the volume too.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(audio.PlayLoop("sfx_press")->volume(), 0.25f) << i;
}

TEST_F(SoundTest, AFadeThatInterruptsAnotherAimsAtTheFullVolume) {
    Play("wait 1"); // The title's music fades in.
    AudioManager& audio = AudioManager::instance();
    // The running fade has to end first, or it would go on changing the volume set next.
    audio.StopBGM();
    audio.bgm()->setVolume(0.8f);
    audio.PlayBGM("calibration_music", 1);
    Play("wait 0.5");
    // Halfway through a fade of one second towards 0.8. The next fade starts from here and must
    // still aim at 0.8, not at the 0.4 it finds.
    EXPECT_NEAR(audio.bgm()->volume(), 0.4f, 0.03f);

    audio.PlayBGM("menu_music", 1);
    Play("wait 1.1");
    // Asking for the music that is already playing neither restarts it nor fades it in again.
    audio.PlayBGM("menu_music", 1);
    EXPECT_EQ(audio.bgm()->volume(), 0.8f);
    EXPECT_GT(audio.bgm()->time(), 1);
}

} // namespace
} // namespace GameLogic

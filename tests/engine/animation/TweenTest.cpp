/*
 * Moves a float or an object's transform with tweens, runs simulated time and checks the values
 * and the letters that callbacks add to a shared string. The letters record both which callbacks
 * ran and in what order.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/AnimationCurve.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween MoveValueTo(float end, float duration) {
        const auto get = [this] { return m_Value; };
        const auto set = [this](float value) { m_Value = value; };
        return Tween::To(nullptr, get, set, end, duration).SetEase(Ease::Linear);
    }

    Tween::Callback Note(char letter) {
        return [this, letter] { m_Notes += letter; };
    }

    float m_Value = 0;
    std::string m_Notes;
};

// The 0.001 steps begin below 0 and end above 1, so the joins at both ends are tested too. The
// loop needs the Ease values from InQuad to InOutBounce to be consecutive.
TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int ease = static_cast<int>(Ease::InQuad); ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(EvaluateEase(Ease(ease), t), EvaluateEase(Ease(ease), t + 0.001f), 0.02f)
                << ease << " at " << t;
    }
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1);
}

// At 1 s the tween is 0.5 s past its delay and has gone half of the way from 4 to 10, which is 7.
// Without SetAutoKill(false) it would be dead on completion and could not restart.
TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndAgainOnRestart) {
    const Tween tween = MoveValueTo(10, 1).SetDelay(0.5f).SetAutoKill(false).OnComplete(Note('c'));
    RunFor(0.25);
    m_Value = 4;
    RunFor(0.75);
    EXPECT_NEAR(m_Value, 7, 1e-3);

    tween.Pause();
    RunFor(3);
    tween.Play();
    RunFor(0.5);
    EXPECT_EQ(m_Value, 10);
    EXPECT_EQ(m_Notes, "c");

    m_Value = 0;
    // The restart waits out the delay again: 1 s leaves 0.5 s of movement from the new start of 0,
    // hence 5.
    tween.Restart();
    RunFor(1);
    EXPECT_NEAR(m_Value, 5, 1e-3);
}

TEST_F(TweenTest, FromShowsItsStartAtOnceAndDiesSilentlyWithItsTarget) {
    const auto object = GameObject::Create("Panel");
    const Tween tween =
        Tween::From(&object->transform(), &Transform::localRotation, &Transform::setLocalRotation, 90.f, 1)
            .SetDelay(0.2f)
            .OnComplete(Note('c'));
    EXPECT_EQ(object->transform().localRotation(), 90);

    Tween::PauseAllOf(object->transform());
    EXPECT_FALSE(tween.isPlaying());
    Tween::PlayAllOf(object->transform());
    object->Destroy();
    RunFor(2);
    tween.Restart();
    EXPECT_FALSE(tween);
    EXPECT_EQ(m_Notes, "");
}

// At 1.25 s the second loop is a quarter done, 2 of 8: from 0 it is 2, back from 8 it is 6, onward
// from 8 it is 10.
TEST_F(TweenTest, LoopsByItsLoopType) {
    const struct {
        LoopType type;
        float midway;
        float end;
    } cases[] = {{LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 16}};
    for (const auto& [type, midway, end] : cases) {
        m_Value = 0;
        MoveValueTo(8, 1).SetLoops(2, type);
        RunFor(1.25);
        EXPECT_NEAR(m_Value, midway, 1e-3);
        RunFor(1);
        EXPECT_EQ(m_Value, end);
    }
}

TEST_F(TweenTest, AFixedStepSequenceKeepsItsStepsAtAnyFrameRate) {
    m_FrameSeconds = 0.05;
    int steps = 0;
    Tween::Sequence(UpdateType::Fixed)
        .AppendCallback(Note('a'))
        .AppendInterval(2)
        .AppendCallback(Note('b'))
        .OnUpdate([&] { ++steps; });
    EXPECT_EQ(m_Notes, "");
    RunFor(3);
    EXPECT_EQ(m_Notes, "ab");
    // A 2 s interval in fixed steps of 0.01 s takes 200, though a frame here lasts 0.05 s.
    EXPECT_EQ(steps, 200);
}

TEST_F(TweenTest, ASequenceRunsItsTweensInTurnAndCompletesOnTheSpot) {
    const Tween laps = Tween::Sequence().OnComplete(Note('s'));
    laps.Append(MoveValueTo(1, 1).OnComplete([&] { m_Value = 0; }));
    laps.Append(MoveValueTo(0.5f, 1).OnComplete(Note('t')));
    laps.SetEase(Make<AnimationCurve>(Keys<float>{{0, 0, Ease::OutQuad}, {1, 1}}));
    // OutQuad turns half of the 2 s into 0.75, so the sequence stands at 1.5 s. The second tween
    // began at the 0 that the first one's callback set and is halfway to 0.5.
    RunFor(1);
    EXPECT_NEAR(m_Value, 0.25f, 1e-3);

    laps.Complete();
    EXPECT_EQ(m_Value, 0.5f);
    EXPECT_EQ(m_Notes, "ts");
    EXPECT_FALSE(laps);
}

// A throwing callback is logged and the sequence goes on to 'a'; after the kill 'x' is not
// reached. The sequence started from within an update first runs in a later frame, so 'n' comes
// last.
TEST_F(TweenTest, CallbacksMayFailKillAndStartTweens) {
    const Tween endless = Tween::Sequence().AppendInterval(3.4028235e38f);
    endless.OnUpdate([&] {
        endless.Kill();
        m_Notes += 'k';
        Tween::Sequence().AppendCallback(Note('n'));
    });
    const Tween doomed = Tween::Sequence().AppendCallback([] { throw std::runtime_error("broken"); });
    doomed.AppendCallback(Note('a')).AppendCallback([doomed] { doomed.Kill(); }).AppendCallback(Note('x'));

    RunFrames();
    EXPECT_EQ(m_Notes, "ka");
    RunFrames(3);
    EXPECT_EQ(m_Notes, "kan");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, TheComponentBeginsAnewWhenEnabledAndPlaysBackwards) {
    const auto object = Spawn(R"({"position": [3, 1], "components": [{"kind": "TweenAnimation",
        "property": "position.y", "to": 4, "relative": true, "ease": "linear"}]})");
    const Tween tween = object->GetComponent<TweenAnimation>()->tween();
    RunFor(0.5);
    object->SetActive(false);
    RunFor(1);
    EXPECT_NEAR(object->transform().localPosition().y, 3, 1e-3);

    // Enabling puts the object back at y 1 at once and starts over; relative makes the end 1 + 4 =
    // 5.
    object->SetActive(true);
    EXPECT_EQ(object->transform().localPosition(), Vec3(3, 1, 0));
    RunFor(2);
    EXPECT_EQ(object->transform().localPosition(), Vec3(3, 5, 0));
    tween.PlayBackwards();
    RunFor(2);
    EXPECT_EQ(object->transform().localPosition(), Vec3(3, 1, 0));
    EXPECT_FALSE(tween.isPlaying());
}

} // namespace
} // namespace Engine

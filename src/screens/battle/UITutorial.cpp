/*
 * The tutorial's animation is set to the music's time on each frame and switched off while the
 * battle is paused. Separately, each loss of hit points schedules a delayed refill. Init ties both
 * to the battle's events.
 */
#include "screens/battle/UITutorial.h"

#include "battle/rules/BattleRoleAttributeComponent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "foundation/utils/DOTweenUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {
namespace {

constexpr float REFILL_SECONDS = 1.5f;
/// The song is restarted as the battle begins, so its time means little until then.
constexpr float FREE_RUNNING_SECONDS = 1;

void Refill() {
    BattleRoleAttributeComponent& runner = BattleRoleAttributeComponent::instance();
    // Tested when the delay ends, so a runner who died meanwhile is not revived. Otherwise the
    // missing part is added: 150 of 200 gives 50.
    if (!runner.IsDead())
        runner.AddHp(runner.GetHpMax() - runner.GetHp());
}

} // namespace

Handle<Animator> UITutorial::animator() const {
    return gameObject().GetComponent<Animator>();
}

void UITutorial::Init() {
    EventManager& events = EventManager::instance();
    events.Listen("Battle/OnHpDeduct", this, [this](const EventArgs&) { ScheduleRefill(); });
    events.Listen("Battle/OnResume", this, [this](const EventArgs&) { SetAnimating(true); });
    events.Listen("Battle/OnPause", this, [this](const EventArgs&) { SetAnimating(false); });
}

void UITutorial::Update() {
    const float musicTime = AudioManager::instance().bgm()->time();
    if (const Handle<Animator> lessons = animator(); lessons && musicTime > FREE_RUNNING_SECONDS)
        GameUtils::SetTime(*lessons, musicTime);
}

void UITutorial::SetAnimating(bool isAnimating) const {
    if (const Handle<Animator> lessons = animator())
        lessons->setEnabled(isAnimating);
}

void UITutorial::ScheduleRefill() {
    if (!gameObject().activeInHierarchy())
        return;
    // Each hit starts the wait again: hits at 0 and 1 seconds lead to one refill at 2.5.
    m_AddLifeSeq.Kill();
    m_AddLifeSeq = DOTweenUtils::Delay(Refill, REFILL_SECONDS).SetTarget(this);
}

} // namespace GameLogic

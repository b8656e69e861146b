#include "screens/rewards/ExpParticles.h"

#include "battle/stage/StageBattleComponent.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/World.h"
#include "foundation/data/DataManager.h"
#include "progress/MessageManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {
namespace {

constexpr float LINGER_SECONDS = 1;
constexpr int RATING_GRADE = 4;
constexpr int RATING_PASSES = 5;

void GrantLevel() {
    MessageManager::instance().Send(MessageManager::level, 1);
    MessageManager::instance().Receive(MessageManager::level);
    EventManager::instance().Invoke("UI/OnLevelUp");
}

/// Asks once, of a regular player who has just done well and has nothing more to collect.
void OfferRatingIfDue() {
    if (!MessageManager::instance().messages()->items.empty() || PlayerData::Get<bool>("Account/HasRate"))
        return;
    if (StageBattleComponent::instance().evaluateNum < RATING_GRADE ||
        PlayerData::Get<int>("Achievement/pass_count") < RATING_PASSES)
        return;
    PlayerData::Set("Account/HasRate", true);
    CoroutineManager::instance().Delay([] { EventManager::instance().Invoke("UI/RateOurGame"); }, LINGER_SECONDS);
}

} // namespace

void ExpParticles::Describe(TypeBuilder<ExpParticles>& type) {
    type.Field("expRate", &ExpParticles::expRate);
    type.Field("target", &ExpParticles::target);
}

void ExpParticles::OnCreated() {
    m_X = target->anchoredPosition().x;
}

void ExpParticles::OnEnabled() {
    Guard(MessageManager::instance().First(MessageManager::exp), [this] { Begin(); });
}

void ExpParticles::LateUpdate() {
    Guard(m_Message, [this] { CountUp(); });
}

void ExpParticles::Guard(Ref<IData> piece, const std::function<void()>& step) {
    if (Guarded("Paying a piece of experience", step))
        return;
    // The menus wait for the queue to empty, so a piece that can't be paid must leave it, or the shower would begin
    // again at once and keep touch locked for ever.
    std::erase(MessageManager::instance().messages()->items, piece);
    gameObject().SetActive(false);
    Guarded("Saving the experience", [] { DataManager::instance().Save(); });
}

void ExpParticles::Begin() {
    InitializeIfNeeded();
    PlaceBar();
    m_Num = 0;
    const Ref<IData> piece = MessageManager::instance().First(MessageManager::exp);
    const int count = piece ? piece->Get<int>("count") : 0;
    if (count <= 0) {
        std::erase(MessageManager::instance().messages()->items, piece);
        gameObject().SetActive(false);
        return;
    }
    // The game's own pieces fit into one burst, but a saved one may be larger.
    const int room = m_System->maxParticles();
    m_Carry = room > 0 ? std::max(expRate, static_cast<float>(count) / static_cast<float>(room)) : expRate;
    m_System->SetBurstCount(0, CeilToInt(static_cast<float>(count) / m_Carry));
    m_Message = piece;
    EventManager::instance().Invoke("UI/DisableTouch");
}

void ExpParticles::CountUp() {
    const int before = std::exchange(m_Num, m_System->particleCount());
    if (before <= m_Num || !m_Message)
        return;
    m_Sum += static_cast<float>(before - m_Num) * m_Carry;
    const int left = m_Message->Get<int>("count");
    // The last particle brings whatever the shares have left over, so that the piece is always paid in full.
    const int amount = m_Num == 0 ? left : std::min(FloorToInt(m_Sum), left);
    if (amount < 1)
        return;
    m_Sum = std::max(m_Sum - static_cast<float>(amount), 0.0f);
    Pay(amount);
    EventManager::instance().Invoke("UI/OnExpAdded");
    AudioManager::instance().PlayOneShot("sfx_crystal");
    PlaceBar();
}

void ExpParticles::OnDisabled() {
    // Left to run, it would cut short the next piece.
    m_Hiding.Stop();
    if (std::exchange(m_Message, nullptr) && !World::isUnloading())
        EventManager::instance().Invoke("UI/EnableTouch");
}

void ExpParticles::InitializeIfNeeded() {
    if (!m_System)
        m_System = gameObject().GetComponent<ParticleSystem>();
}

void ExpParticles::Pay(int amount) {
    // A listener to the level-up may hide this object, which lets go of the member.
    const Ref<IData> piece = m_Message;
    const int level = PlayerData::Get<int>("Account/Level");
    const int left = piece->Get<int>("count") - amount;
    PlayerData::Set("Account/Exp", SaturatingAdd(PlayerData::Get<int>("Account/Exp"), amount));
    piece->Set("count", left);

    const bool isLevelUp = PlayerData::Get<int>("Account/Level") != level;
    if (isLevelUp)
        GrantLevel();
    if (left > 0)
        return;

    m_Message = nullptr;
    EventManager::instance().Invoke("UI/EnableTouch");
    std::erase(MessageManager::instance().messages()->items, piece);
    if (!isLevelUp) {
        ScheduleHiding();
        OfferRatingIfDue();
    }
    DataManager::instance().Save();
}

void ExpParticles::ScheduleHiding() {
    const auto hide = [self = Handle(this)] { self->gameObject().SetActive(false); };
    m_Hiding = CoroutineManager::instance().Delay(hide, LINGER_SECONDS);
}

void ExpParticles::PlaceBar() const {
    const float x = m_X + target->size().x * PlayerData::Get<float>("Account/ExpRate");
    target->setAnchoredPosition({x, target->anchoredPosition().y});
}

} // namespace GameLogic

/*
 * Brings up the fever scenery and later takes it away behind a white flash. OnStarted collects the
 * scene objects, hides them and registers StepClosing as an update loop, which does nothing until
 * CancelFeverEffect sets m_IsActivatedComeOut. From then on the step brightens the flash, hides
 * the scenery at full white, fades the flash out and switches the manager's own object off. That
 * object's active state doubles as the mark that a fever is showing, so ActivateFever works again
 * once the flash has gone.
 */
#include "battle/effects/FeverEffectManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "runtime/time/LoopManager.h"

namespace GameLogic {

namespace {

constexpr char LOOP_NAME[] = "FeverEffectManager";

/// Seconds that the flash takes to come, and again to go.
constexpr float FLASH_TIME = 0.15f;

constexpr const char* PARTICLE_NAMES[] = {"fever_fx_1_start",    "fever_fx_1",         "fever_streamer",
                                          "fever_fx_star_big2",  "fever_fx_star_big1", "fever_fx_star_small1",
                                          "fever_fx_star_small2"};

// A stage's foreground hides behind the fever's background for as long as that shows.
constexpr int FOREGROUND_ORDER = 6;
constexpr int FOREGROUND_ORDER_IN_FEVER = -8;

// A single slot: the manager that started last is the one that instance() gives.
struct Current {
    Handle<FeverEffectManager> manager;
};

/// Gives the number of sprites moved; none when the stage has no foreground.
std::optional<std::size_t> SetForegroundOrder(int order) {
    const Handle<GameObject> foreground = World::Find("ClossShot_layer");
    if (!foreground)
        return std::nullopt;
    const auto sprites = foreground->GetComponentsInChildren<SpriteRenderer>();
    for (const Handle<SpriteRenderer>& sprite : sprites)
        sprite->setSortingOrder(order);
    return sprites.size();
}

} // namespace

void FeverEffectManager::Describe(TypeBuilder<FeverEffectManager>& type) {
    type.Field("outScenePosition", &FeverEffectManager::m_OutScenePosition);
}

Handle<FeverEffectManager> FeverEffectManager::instance() {
    return Service<Current>().manager;
}

void FeverEffectManager::OnStarted() {
    FindParts();
    m_BackGround->transform().setPosition(m_OutScenePosition);
    m_WhitBoardRender->setColor({1, 1, 1, 0});
    m_WhitBoardRender->setEnabled(false);
    ShowParticles(false);

    // Comes after FindParts, so whoever gets the manager from instance() finds its parts in place.
    Service<Current>().manager = this;
    gameObject().SetActive(false);
    m_BkgAnimator->Rebind();

    const auto step = [self = Handle(this)](float) { self->StepClosing(); };
    LoopManager::instance().RegLoop(LOOP_NAME, step, LoopManager::LoopType::Update);
}

void FeverEffectManager::OnDestroyed() {
    // The loop calls StepClosing through a handle that it does not check, so it has to be taken
    // off before the component is gone.
    if (LoopManager* loops = LoopManager::Peek())
        loops->UnregLoop(LOOP_NAME);
}

void FeverEffectManager::FindParts() {
    m_BackGround = World::Find("bg_S");
    m_BkgAnimator = m_BackGround->GetComponent<Animator>();
    m_WhitBoardRender = World::Find("whitBoard")->GetComponent<SpriteRenderer>();
    for (const char* name : PARTICLE_NAMES) {
        // Particles that the scene lacks are skipped, while the background and the flash board
        // above are required. As children of this object, the particles also vanish when it is
        // switched off.
        if (const Handle<GameObject> particles = World::Find(name)) {
            particles->SetParent(&gameObject(), Keep::World);
            m_Particles.push_back(particles);
        }
    }
}

void FeverEffectManager::ActivateFever() {
    if (gameObject().activeSelf())
        return;
    gameObject().SetActive(true);
    PlayBackground("come_in");
    // Drops a leftover closing request and makes the next closing begin with the brightening half.
    m_IsActivatedComeOut = false;
    m_IfShow = true;
    if (const auto count = SetForegroundOrder(FOREGROUND_ORDER_IN_FEVER))
        Log::Info("renders number is {}", *count);
    ShowParticles(true);
}

void FeverEffectManager::PlayBackground(std::string_view state) const {
    m_BackGround->SetActive(true);
    m_BkgAnimator->Rebind();
    m_BkgAnimator->Play(state);
}

void FeverEffectManager::ShowParticles(bool isShown) const {
    for (const Handle<GameObject>& particles : m_Particles)
        particles->SetActive(isShown);
}

void FeverEffectManager::StepClosing() {
    if (!m_IsActivatedComeOut)
        return;
    const float change = Time::deltaTime() / FLASH_TIME;
    if (m_IfShow)
        FadeFlashIn(m_WhitBoardRender->alpha() + change);
    else
        FadeFlashOut(m_WhitBoardRender->alpha() - change);
}

/// The fever's scenery goes while the flash is at its brightest.
void FeverEffectManager::FadeFlashIn(float alpha) {
    m_WhitBoardRender->setEnabled(true);
    m_WhitBoardRender->setAlpha(std::min(alpha, 1.0f));
    // Tests the unclamped value, so the swap waits for the step that passes 1. At 0.06 s a frame
    // the change is 0.4: alpha goes 0.4, 0.8, then 1.2, which is drawn as 1 and hides the scenery.
    if (alpha <= 1)
        return;
    m_BackGround->transform().setPosition(m_OutScenePosition);
    m_BackGround->SetActive(false);
    ShowParticles(false);
    m_IfShow = false;
}

void FeverEffectManager::FadeFlashOut(float alpha) {
    m_WhitBoardRender->setAlpha(std::max(alpha, 0.0f));
    // The way back mirrors this: 0.6, 0.2, then -0.2, which is drawn as 0 and ends the closing.
    if (alpha >= 0)
        return;
    m_WhitBoardRender->setEnabled(false);
    m_IsActivatedComeOut = false;
    m_IfShow = true;
    // The background was switched off at the peak of the flash, so this wakes it again to wait in
    // its outside state.
    PlayBackground("waiting_outside");
    gameObject().SetActive(false);
    SetForegroundOrder(FOREGROUND_ORDER);
}

} // namespace GameLogic

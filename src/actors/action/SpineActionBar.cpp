/*
 * Builds, moves and ends the bar of a long press, as part of SpineActionController. Init calls
 * SetLength, which creates the bar, its two end stars and the clip sparks, and StartBar then sets
 * up a mover that places the bar by music time. While the note is held, Clip trims the bar and
 * pins the start star to the strike point, and at full length it ends the press through
 * DestroyLongPress. SetAlpha fades the bar instead and shuts Clip out from then on. The bar's
 * renderer tells the other steps whether a bar was built, so SetLength has to succeed before
 * StartBar can move anything.
 */
#include "actors/ActorUtils.h"
#include "actors/action/SpineActionController.h"
#include "actors/character/AttacksController.h"
#include "actors/stage/SceneObjectController.h"
#include "battle/effects/AttackEffectManager.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/notes/MusicData.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/time/LoopManager.h"

namespace GameLogic {

namespace {

// World units.
constexpr float START_X = 10;
constexpr float STRIKE_X = -3.88f;
// Measured from START_X, this ends at 10 - 13.87 = -3.87, which is the strike point to within
// 0.01.
constexpr float LEAD_DISTANCE = 13.87f; ///< What a bar covers between its spawn and its hit time.
constexpr float AIR_BAR_Y = -0.1f;
constexpr float AIR_MARKER_Y = 1.15f;

// Stored in m_StartName once the start star is pinned, so that its burst is played only on the
// first call.
constexpr std::string_view DETACHED = "Detached";

// Returns an empty handle if the star has no sprite renderer, which the users of the two star
// handles test for. A duration of 0 or less leaves the star still.
Handle<SpriteRenderer> SpinStar(GameObject& star, float secondsPerTurn) {
    if (secondsPerTurn > 0) {
        Tween::RotateBy(star.transform(), 360, secondsPerTurn)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER, LoopType::Incremental);
    }
    star.SetActive(false);
    return star.GetComponent<SpriteRenderer>();
}

Handle<GameObject> SpawnEffect(const GameObject& original, bool isAir) {
    const Handle<AttackEffectManager> effects = AttackEffectManager::instance();
    // Created inactive so that the height is set before the effect begins to play. On the ground
    // it keeps the height of its original.
    const auto effect = GameObject::InstantiateInactive(original, effects ? &effects->gameObject() : nullptr);
    if (isAir)
        ActorUtils::SetWorldY(*effect, AIR_MARKER_Y);
    effect->SetActive(true);
    return effect;
}

} // namespace

void SpineActionController::SwitchSparks(const Particles& sparks, bool isOn) {
    for (const Handle<ParticleSystem>& system : sparks) {
        if (system)
            system->setEmissionEnabled(isOn);
    }
}

void SpineActionController::SetLength(Decimal time) {
    // An existing bar is kept, so a second Init neither stretches it again nor adds more stars.
    if (m_Renderer)
        return;
    // A time of 2 with a rate of 1 gives 2.1492. The result is used as the bar's horizontal scale
    // and as a shader value.
    m_Length = time * Decimal::FromFloat(lengthRate) * 1.0746_dec;
    if (!rendererPreb || !rendererPreb->GetComponent<Renderer>() || m_Length <= 0) {
        Log::Error("{}: a long press needs a bar with a renderer, and a length rate above 0", name());
        return;
    }
    // A heart on the head has no bone to follow, and rides on the bar's start.
    for (const Ref<GameObject>& carried : gameObject().children())
        carried->transform().setLocalPosition(carried->transform().localPosition() +
                                              rendererPreb->transform().localPosition());
    // Added only after the loop above, so the bar isn't shifted by its own offset like the other
    // children.
    const Handle<GameObject> bar = GameObject::InstantiateInactive(*rendererPreb, &gameObject());
    bar->transform().setLocalScale({m_Length.ToFloat(), 1, 1});
    m_Renderer = bar->GetComponent<Renderer>();
    m_Mtrl = m_Renderer->material();
    m_Mtrl->SetFloat("_LengthRatio", m_Length.ToFloat());
    BuildStars(*bar, m_Mtrl->GetFloat("_Length"));
    BuildClipEffect();
}

// Expects the bar's first child to be the holder and the holder's first child to be the start
// star. The end star is made by copying the holder. Without a start star both handles stay empty
// and the bar works without stars.
void SpineActionController::BuildStars(GameObject& bar, float barLength) {
    m_StarHolder = GameUtils::FirstChild(&bar);
    const Handle<GameObject> startStar = GameUtils::FirstChild(m_StarHolder);
    if (!startStar)
        return;
    // The holders undo the bar's stretch.
    m_StarHolder->transform().setLocalScale({1 / m_Length.ToFloat(), 1, 1});
    m_StartStar = SpinStar(*startStar, rotateRuration);

    const Handle<GameObject> endHolder = GameObject::Instantiate(*m_StarHolder, &bar);
    // The offset is in the bar's own space and is stretched with it. With a barLength of 5 and an
    // m_Length of 2, the end holder sits 10 units along, while its own scale of 1/2 keeps the star
    // in proportion.
    endHolder->transform().setLocalPosition(m_StarHolder->transform().localPosition() + Vec3(barLength, 0, 0));
    GameObject& endStar = *endHolder->GetChild(0);
    // Only the first "top" is replaced, so "star_top" becomes "star_end".
    if (const std::size_t top = endStar.name().find("top"); top != std::string::npos)
        endStar.setName(std::string(endStar.name()).replace(top, 3, "end"));
    m_EndStar = SpinStar(endStar, rotateRuration);
}

void SpineActionController::BuildClipEffect() {
    if (!clipEffect)
        return;
    // From here on the field refers to the live copy instead of the original. Its sparks stay off
    // until SwitchSparks turns them on.
    clipEffect = SpawnEffect(*clipEffect, note().isAir());
    m_ClipParticles = clipEffect->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    SwitchSparks(m_ClipParticles, false);
}

void SpineActionController::ShowStars(bool isShown) const {
    for (const Handle<SpriteRenderer>& star : {m_StartStar, m_EndStar}) {
        if (star)
            star->gameObject().SetActive(isShown);
    }
}

void SpineActionController::StartBar() {
    // With a bar, the actor stays hidden until MoveBar finds that its time has come. Without one,
    // it is simply shown.
    gameObject().SetActive(!m_Renderer);
    if (!m_Renderer)
        return;
    const MusicData& head = note();
    // The delay is the divisor of the speed below.
    if (head.dt <= 0) {
        Log::Error("{}: a long press needs a start delay above 0", name());
        return;
    }
    for (const Ref<GameObject>& child : gameObject().children())
        child->SetActive(true);

    const Vec2 screen = Service<Screen>().size();
    const float aspect = screen.x / screen.y;
    // The speed makes the bar cover the lead distance in exactly the start delay. With a delay of
    // 2 that is 6.935 units a second. On a 16:9 screen with an m_Length of 1, endPos is about
    // -16.13, so the whole trip of 26.13 units takes about 3.77 seconds.
    const float speed = LEAD_DISTANCE / head.dt.ToFloat();
    // Half the width of the view, and then the bar's own length.
    const float endPos = -0.5f * 13.333333f * aspect / 1.7777778f - 8.8f * 1.075f * m_Length.ToFloat();
    m_Mover = {fmt::format("LongPress{}", head.objId), endPos, (START_X - endPos) / speed,
               (head.tick - head.dt).ToFloat()};
    // The callback uses the handle without testing it, so the loop has to be removed before the
    // actor is gone. OnDestroyed does that through StopMover.
    LoopManager::instance().RegLoop(m_Mover->id, [self = Handle(this)](float) { self->MoveBar(); });
    ShowStars(true);
}

/// Frames don't fall on fixed steps. Placed for those alone, the bar would judder beside the other notes.
void SpineActionController::Update() {
    if (m_Mover)
        MoveBar();
}

// The place is worked out from the music time alone and nothing is added up between calls. Update
// and the registered loop can therefore both call it in the same frame without moving the bar
// twice as far.
void SpineActionController::MoveBar() {
    const float elapsed = StageBattleComponent::instance().timeFromMusicStart() - m_Mover->showTick;
    const float progress = elapsed / m_Mover->totalTime;
    // Written as a negation so that a NaN hides the bar too. The mover is kept, and a later call
    // shows the bar once its time comes.
    if (!(progress >= 0)) {
        gameObject().SetActive(false);
        return;
    }
    Vec3 position = transform().position();
    position.x = Lerp(START_X, m_Mover->endPos, Clamp01(progress));
    if (note().isAir())
        position.y = AIR_BAR_Y;
    transform().setPosition(position);

    // At exactly 1 the bar is still shown. Beyond that it is hidden and the mover is dropped,
    // which also stops Update from placing it.
    gameObject().SetActive(progress <= 1);
    if (progress > 1)
        StopMover();
}

void SpineActionController::StopMover() {
    // The manager may be absent, and the mover is reset all the same. Calling this again does
    // nothing more.
    if (LoopManager* loops = LoopManager::Peek(); loops && m_Mover)
        loops->UnregLoop(m_Mover->id);
    m_Mover.reset();
}

void SpineActionController::OnDestroyed() {
    StopMover();
}

void SpineActionController::Clip(float percent, JudgeResult result) {
    if (m_HasAlpha)
        return;
    if (m_StartStar)
        HoldStartStar(result);
    // DestroyLongPress hides the end star, so testing that it is active keeps later calls at full
    // length from counting the finish twice.
    if (percent >= 1 && m_EndStar && m_EndStar->gameObject().activeSelf() && destroyEffect) {
        if (!IsJudged(BattleEnemyManager::instance().GetPlayResult(m_Idx)))
            TaskStageTarget::instance().AddLongPressFinishCount(1);
        DestroyLongPress(result);
    }
    if (m_Mtrl)
        m_Mtrl->SetFloat("_ClipValue", percent);
}

/// The start marker stays on the strike point while the bar runs into it.
void SpineActionController::HoldStartStar(JudgeResult result) {
    if (m_StartName != DETACHED && destroyEffect)
        Burst(result);
    m_StartName = DETACHED;

    GameObject& star = m_StartStar->gameObject();
    GameObject& stage = SceneObjectController::instance().gameObject();
    const Vec3 position = star.transform().position();
    // The star leaves the bar, which would otherwise carry it along. Its position was read before
    // the change of parent, so its depth, and on the ground its height, stay as they were.
    if (star.parent() != &stage)
        star.SetParent(&stage);
    star.transform().setPosition({STRIKE_X, note().isAir() ? AIR_MARKER_Y : position.y, position.z});
}

void SpineActionController::Burst(JudgeResult result) const {
    if (destroyEffect)
        SpawnEffect(*destroyEffect, note().isAir());
    if (const Handle<AttacksController> attacks = AttacksController::Instance())
        attacks->PlayKeySound(note(), result, AttacksController::KeyAudioType::Others);
}

void SpineActionController::DestroyLongPress(JudgeResult result) {
    if (m_HasDestroy)
        return;
    m_HasDestroy = true;
    BattleEnemyManager::instance().SetLongPressEffect(false, note().isAir());
    // Brings the start star back from the stage, so that it belongs to the bar again before the
    // stars are hidden.
    StopStar();
    ShowStars(false);
    if (m_Renderer)
        m_Renderer->gameObject().SetActive(false);
    Burst(result);
}

void SpineActionController::StopStar() {
    if (!m_StartStar || m_StartStar->gameObject().parent() == m_StarHolder.get())
        return;
    // Its own scale and angle are the same under either parent.
    const Vec3 position = m_StartStar->transform().position();
    m_StartStar->gameObject().SetParent(m_StarHolder);
    m_StartStar->transform().setPosition(position);
}

void SpineActionController::SetAlpha(float alpha) {
    constexpr float FADE_SECONDS = 0.2f;
    // Comes before the check, so the star is released on repeated calls too. Once m_HasAlpha is
    // set, Clip returns early and can't pin it again.
    StopStar();
    if (m_HasAlpha)
        return;
    m_HasAlpha = true;
    if (m_Mtrl) {
        Tween::To(
            this, [this] { return m_Mtrl->GetFloat("_Alpha"); },
            [this](float value) { m_Mtrl->SetFloat("_Alpha", value); }, alpha, FADE_SECONDS);
    }
    for (const Handle<SpriteRenderer>& star : {m_StartStar, m_EndStar}) {
        if (star)
            Tween::To(star, &Renderer::color, &Renderer::setColor, Color::White().WithAlpha(alpha), FADE_SECONDS);
    }
}

void SpineActionController::Pause() {
    if (!m_Mtrl)
        return;
    // Calls have to alternate with Resume. A second Pause in a row would save the 0 written below,
    // and Resume would then restore that.
    m_StarSpeed = m_Mtrl->GetFloat("_Speed");
    m_Mtrl->SetFloat("_Speed", 0);
}

void SpineActionController::Resume() {
    if (m_Mtrl)
        m_Mtrl->SetFloat("_Speed", m_StarSpeed);
}

} // namespace GameLogic

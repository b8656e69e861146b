/*
 * Popups share one stack, kept as a service, in which a covered popup stays, hidden. Execute makes
 * the top one leave and, once that is put away, plays its own panel and pushes itself; closeFunc
 * pops the top and, after the slide out, replays the one below. Leave starts a hiding and its last
 * tween runs PutAway, then the callback that carries the chain on. Execute and closeFunc call
 * FinishLeaving first, since a slide cut short still runs its callback, which can change the
 * stack.
 */
#include "behaviour/actions/Popup.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/ui/UIManager.h"

namespace QuilloTools::Actions {
namespace {

constexpr float IN_DELAY = 0.2f;
constexpr float OUT_DELAY = 0.05f;
constexpr float MASK_FADE_TIME = 0.2f;

struct PopupStack {
    std::vector<PlayPopuper> entries;
    /// The one that is sliding out; there is never more than one.
    Handle<Popup> leaving;
};

// Each access first drops the entries of destroyed popups, which can move the others, so callers
// copy an entry before they work on it.
std::vector<PlayPopuper>& Entries() {
    std::vector<PlayPopuper>& entries = Service<PopupStack>().entries;
    // An `OnDestroy` trigger never exits its actions.
    std::erase_if(entries, [](const PlayPopuper& entry) { return !entry.popup; });
    return entries;
}

/// Cuts a slide out short, so that the top of the stack is the popup that is seen.
void FinishLeaving() {
    // The handle is copied because PutAway clears the service's own while the tweens are being
    // completed. The callback of the slide runs in here too, so a waiting popup may have been
    // pushed on return.
    if (const Handle<Popup> leaving = Service<PopupStack>().leaving)
        leaving->KillAllTwns();
}

void Forget(const Popup& popup) {
    std::erase_if(Entries(), [&](const PlayPopuper& entry) { return entry.popup.get() == &popup; });
}

Tween FadeMask(const GameObject& mask, float alpha) {
    return Tween::To(mask.GetComponent<Image>(), &Graphic::alpha, &Graphic::setAlpha, alpha, MASK_FADE_TIME);
}

} // namespace

void PlayPopuper::Enter() const {
    popup->Enter();
}

void PlayPopuper::Play() const {
    popup->Play();
}

// The end callback is captured by value, as the callers' copy of the entry is gone before the
// slide ends.
void PlayPopuper::Exit(Tween::Callback callback) const {
    popup->Leave([callback = std::move(callback), last = endCallback] {
        if (callback)
            callback();
        if (last)
            last();
    });
}

void Popup::Describe(TypeBuilder<Popup>& type) {
    type.Field("panel", &Popup::m_Panel);
    type.Field("inTime", &Popup::m_InTime);
    type.Field("inDistance", &Popup::m_InDistance);
    type.Field("moveInEase", &Popup::m_MoveInEase);
    type.Field("isFadeIn", &Popup::m_IsFadeIn);
    type.Field("fadeInEase", &Popup::m_FadeInEase);
    type.Field("outTime", &Popup::m_OutTime);
    type.Field("outDistance", &Popup::m_OutDistance);
    type.Field("moveOutEase", &Popup::m_MoveOutEase);
    type.Field("isFadeOut", &Popup::m_IsFadeOut);
    type.Field("fadeOutEase", &Popup::m_FadeOutEase);
    type.Field("maskColor", &Popup::m_MaskColor);
    type.Field("shut", &Popup::m_Shut);
    type.Field("shutButtons", &Popup::m_ShutButtons);
    type.Field("shutClip", &Popup::m_ShutClip);
    type.Field("shutLastPnl", &Popup::m_ShutLastPnl);
}

const std::vector<PlayPopuper>& Popup::popups() {
    return Entries();
}

void Popup::Enter() {
    m_Flag = false;
    m_Twners.clear();
}

void Popup::Execute() {
    if (!m_Panel)
        ThrowNullReference();
    if (m_Phase == Phase::Waiting)
        return;
    FinishLeaving();
    // By the panel: another action may be showing it, and something else may have hidden it.
    if (!Entries().empty() && Entries().back().popup->m_Panel == m_Panel && m_Panel->activeSelf())
        return;

    // A popup that is further down moves to the top instead of being listed twice.
    Forget(*this);
    if (Entries().empty())
        return PlayAndPush();
    // Set before the slide out, so that a second Execute returns early and an Exit, which sets
    // Hidden, calls the pending opening off.
    m_Phase = Phase::Waiting;
    PlayPopuper(Entries().back()).Exit([self = Handle(this)] {
        if (self && self->m_Phase == Phase::Waiting)
            self->PlayAndPush();
    });
}

void Popup::Exit() {
    Forget(*this);
    m_Phase = Phase::Hidden;
}

void Popup::PlayAndPush() {
    // Play comes before the push because MakeMask takes an empty stack as the sign of the first
    // popup, whose mask fades in.
    Play();
    Entries().push_back({this, nullptr});
}

void Popup::closeFunc() {
    if (!m_Flag)
        return;
    FinishLeaving();
    UnhookButtons();
    if (m_ShutClip)
        AudioManager::instance().PlayOneShot(m_ShutClip);
    if (Entries().empty())
        return;

    // Popped before it leaves, so that Leave finds an empty stack for the last popup. With A
    // covered by B, B is popped and slides out, and A, now last and hidden, plays again.
    const PlayPopuper top = Entries().back();
    Entries().pop_back();
    top.Exit([forgetsOthers = m_ShutLastPnl] {
        if (forgetsOthers)
            std::erase_if(Entries(), [](const PlayPopuper& entry) { return entry.popup->m_Phase != Phase::Shown; });
        else if (!Entries().empty() && Entries().back().popup->m_Phase == Phase::Hidden)
            PlayPopuper(Entries().back()).Play();
    });
}

void Popup::Play() {
    KillAllTwns();
    if (!m_Panel)
        return;
    m_Phase = Phase::Shown;
    m_CanvasGroup = GameUtils::GetOrAddComponent<CanvasGroup>(*m_Panel);
    m_Panel->SetActive(true);
    Transform& transform = m_Panel->transform();
    // Taken once after each Enter, so that a replay can't mistake a displaced panel for one at
    // rest.
    if (!std::exchange(m_Flag, true))
        m_OriginPos = transform.localPosition();
    MakeMask();
    HookButtons();

    // The distance is a local y of its own, not an offset: with -100 and a resting y of 40 the
    // panel rises 140 units.
    transform.setLocalPosition({m_OriginPos.x, m_InDistance, m_OriginPos.z});
    m_Twners.push_back(Tween::LocalMoveY(transform, m_OriginPos.y, m_InTime).SetEase(m_MoveInEase).SetDelay(IN_DELAY));
    if (m_IsFadeIn) {
        const Tween fade = Tween::From(m_CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::setAlpha, 0.0f, m_InTime);
        m_Twners.push_back(fade.SetEase(m_FadeInEase).SetDelay(IN_DELAY));
    }
}

void Popup::MakeMask() {
    RemoveMask();
    m_BtnCancell = GameObject::CreateRect("BtnCancel", m_Panel->parent());
    // Taking the panel's index moves the panel up by one, so the mask is drawn just behind it.
    m_BtnCancell->setSiblingIndex(m_Panel->siblingIndex());
    // Stretched, so that it follows the window.
    m_BtnCancell->rectTransform()->Stretch();
    if (const Handle<RectTransform> canvas = UIManager::instance().rectTransform())
        m_BtnCancell->rectTransform()->setSize(canvas->size());

    const bool isFirst = Entries().empty();
    m_BtnCancell->AddComponent<Image>()->setColor(isFirst ? m_MaskColor.WithAlpha(0) : m_MaskColor);
    if (isFirst)
        FadeMask(*m_BtnCancell, m_MaskColor.a);
    m_BtnCancell->AddComponent<Button>()->setTransition(Selectable::Transition::None);
}

void Popup::RemoveMask() {
    if (const Handle<GameObject> mask = std::exchange(m_BtnCancell, nullptr)) {
        // It lasts until the frame is drawn, and would darken the next popup's mask.
        mask->SetActive(false);
        mask->Destroy();
    }
}

void Popup::HookButtons() {
    const auto hook = [this](const Handle<Button>& button) {
        if (!button)
            return;
        // Play hooks the buttons again when a popup comes back; a second handler would make one
        // click close two popups.
        button->onClick.RemoveAllOf(this);
        button->onClick.Add(this, [this] { closeFunc(); });
    };
    if (m_Shut)
        hook(m_BtnCancell->GetComponent<Button>());
    std::ranges::for_each(m_ShutButtons, hook);
}

void Popup::UnhookButtons() {
    if (m_BtnCancell)
        m_BtnCancell->GetComponent<Button>()->setEnabled(false);
    for (const Handle<Button>& button : m_ShutButtons) {
        if (button)
            button->onClick.RemoveAllOf(this);
    }
}

void Popup::Leave(Tween::Callback callback) {
    KillAllTwns();
    UnhookButtons();
    m_Phase = Phase::Leaving;
    Service<PopupStack>().leaving = this;

    // With the defaults this is 0.05 + 0.15 = 0.2 seconds, or 0.4 when the mask fades too.
    float seconds = OUT_DELAY + m_OutTime;
    if (m_Panel) {
        const Tween slide = Tween::LocalMoveY(m_Panel->transform(), m_OutDistance, m_OutTime);
        m_Twners.push_back(slide.SetEase(m_MoveOutEase).SetDelay(OUT_DELAY));
    }
    if (m_IsFadeOut && m_CanvasGroup) {
        const Tween fade = Tween::To(m_CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::setAlpha, 0.0f, m_OutTime);
        m_Twners.push_back(fade.SetEase(m_FadeOutEase).SetDelay(OUT_DELAY));
    }
    // A popup that is merely covered is still on the stack; its mask stays until PutAway, and the
    // next popup brings its own at full strength.
    if (Entries().empty() && m_BtnCancell) {
        m_Twners.push_back(FadeMask(*m_BtnCancell, 0).SetDelay(seconds));
        seconds += MASK_FADE_TIME;
    }

    // Last in the list, so that it has the last word when they are all completed early.
    m_Twners.push_back(Tween::Sequence().AppendInterval(seconds).OnComplete([self = Handle(this), callback] {
        // The callback runs even if this popup has been destroyed, or the one waiting for it would
        // never open.
        if (self)
            self->PutAway();
        if (callback)
            callback();
    }));
}

void Popup::PutAway() {
    KillAllTwns();
    m_Phase = Phase::Hidden;
    Service<PopupStack>().leaving = nullptr;
    RemoveMask();
    // Undoes the fade out, or a popup that doesn't fade in would come back invisible.
    if (m_CanvasGroup)
        m_CanvasGroup->setAlpha(1);
    if (m_Panel) {
        m_Panel->transform().setLocalPosition(m_OriginPos);
        m_Panel->SetActive(false);
    }
}

void Popup::KillAllTwns() {
    // The list is emptied first because completing the last tween of a slide out runs PutAway,
    // which calls this again and must find nothing to do.
    for (const Tween& tween : std::exchange(m_Twners, {})) {
        tween.Complete();
        tween.Kill();
    }
}

} // namespace QuilloTools::Actions

/*
 * Fades a canvas group in either direction with one tween. Each Execute finds the target anew
 * through FindGroup, then builds the tween: FadeIn treats the current alpha as the goal, FadeOut
 * as the start.
 */
#include "behaviour/actions/Fade.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/utils/GameUtils.h"

namespace QuilloTools::Actions {

// The fields belong to Fade, but each subclass has its own builder type, hence the template. With
// its body here, it can be instantiated only from this source file.
template <class T>
void Fade::DescribeFade(TypeBuilder<T>& type) {
    type.Field("gameObject", &Fade::m_GameObejct);
    type.Field("duration", &Fade::m_Duration);
    type.Field("ease", &Fade::m_Ease);
}

bool Fade::FindGroup() {
    const Handle<GameObject> object = GameUtils::GetObject<GameObject>(m_GameObejct.result());
    if (!object)
        return false;
    if (m_CanvasGroup && &m_CanvasGroup->gameObject() != object.get())
        m_CanvasGroup->Destroy();
    m_CanvasGroup = GameUtils::GetOrAddComponent<CanvasGroup>(*object);
    return true;
}

void FadeIn::Describe(TypeBuilder<FadeIn>& type) {
    DescribeFade(type);
    type.Field("from", &FadeIn::m_From);
}

void FadeIn::Execute() {
    // Or the half-way alpha of the last fade would become this one's goal.
    m_Tweener.Complete();
    if (!FindGroup())
        return;
    // With `m_From` at 0 and a group at alpha 1, this runs from 0 back to 1.
    m_Tweener = Tween::From(m_CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::setAlpha, FloatOf(m_From), duration());
    m_Tweener.SetEase(m_Ease);
}

void FadeOut::Describe(TypeBuilder<FadeOut>& type) {
    DescribeFade(type);
    type.Field("to", &FadeOut::m_To);
}

// The alpha is taken as it stands, so a group at 0.6 fades from 0.6 and still takes the full
// duration.
void FadeOut::Execute() {
    if (!FindGroup())
        return;
    m_Tweener = Tween::To(m_CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::setAlpha, FloatOf(m_To), duration());
    m_Tweener.SetEase(m_Ease);
}

} // namespace QuilloTools::Actions

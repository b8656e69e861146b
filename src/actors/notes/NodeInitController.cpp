/*
 * Holds a spawned note back until its start. InitWithoutRun binds the index, caches the components
 * and switches off the renderer and the animator; Run switches them on again and announces the
 * note to GameMusicScene. Each cached component may be absent.
 */
#include "actors/notes/NodeInitController.h"

#include "actors/ActorUtils.h"
#include "actors/action/SpineActionController.h"
#include "charts/timeline/GameMusicScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic {

void NodeInitController::InitWithoutRun(int index) {
    // A negative index is refused, since -1 marks the gate as unbound.
    if (index < 0 || m_Idx >= 0)
        return;
    m_Idx = index;
    setEnabled(true);
    m_Sac = gameObject().GetComponent<SpineActionController>();
    m_MeshRenderer = gameObject().GetComponent<Renderer>();
    m_Animator = gameObject().GetComponent<Animator>();
    SetVisible(false);
    if (m_Animator)
        m_Animator->setEnabled(false);
}

void NodeInitController::SetVisible(bool isVisible) const {
    if (m_MeshRenderer)
        m_MeshRenderer->setEnabled(isVisible);
}

void NodeInitController::Run() {
    if (m_Animator)
        m_Animator->setEnabled(true);
    if (m_Sac)
        m_Sac->OnControllerStart();
    GameMusicScene::instance()->OnObjRun(m_Idx);
    m_Countdown = -1;

    const auto player = gameObject().GetComponent<SkeletonAnimation>();
    if (!player) {
        SetVisible(true);
        return;
    }
    // The renderer stays off until an animation has a name. The wait also ends if the player is
    // gone, so it cannot poll a dead skeleton.
    CoroutineManager::instance().StartCoroutine(ActorUtils::WhileAlive(*this, [this] { SetVisible(true); }),
                                                [player] { return !player || !player->animationName().empty(); });
}

} // namespace GameLogic

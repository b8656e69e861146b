/*
 * Holds the small actions that content can attach by name to the end of an animation. Each derives
 * from DoNothing and overrides Do, or leaves it alone if the name is to have no effect.
 * SpineActionController asks SpineEventFactory for the function of an animation's completion
 * action and adds it to the track entry's completion event. The actions work on m_GameObject, and
 * on m_Idx where they need the note.
 */
#include <algorithm>

#include "actors/ActorUtils.h"
#include "actors/action/ActionKeys.h"
#include "actors/action/SpineActionController.h"
#include "actors/action/SpineEventFactory.h"
#include "actors/action/SpineMountController.h"
#include "actors/boss/Boss.h"
#include "actors/character/GirlActionController.h"
#include "actors/character/GirlManager.h"
#include "actors/stage/SceneObjectController.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicData.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace GameLogic {

namespace {

/// Takes an actor off the stage, with what is mounted on it.
void Retire(GameObject& actor, const std::string& poolKey) {
    // The mounted objects go first, then the stage's record under the pool key, and the actor is
    // switched off last. Either helper may be absent, and the actor is still switched off.
    if (const auto mounts = actor.GetComponent<SpineMountController>())
        mounts->DestoryDynamicObjects();
    if (SceneObjectController* stage = SceneObjectController::Peek())
        stage->ForgetObject(poolKey);
    actor.SetActive(false);
}

class AttackToNormalRun : public DoNothing {
public:
    void Do() override {
        // During a jump, running is left to OnJumpEnd, so an attack that finishes in the air
        // doesn't cut the jump short.
        if (!GirlManager::instance().IsJumpingAction())
            SpineActionController::Play(ACTION_KEYS::RUN, m_GameObject);
    }
};

class DestorySelf : public DoNothing {
public:
    void Do() override {
        const std::string& name = m_GameObject->name();
        // The pool key is the name up to its first bracket: "bat(Clone)" gives "bat". Without a
        // bracket, find returns npos and the whole name is used.
        Retire(*m_GameObject, name.substr(0, name.find('(')));
    }
};

class NormalNodeOnAttacked : public DoNothing {
public:
    void Do() override {
        const int type = StageBattleComponent::instance().GetMusicDataByIdx(m_Idx).noteData.type;
        Boss::Instance().Play(type == GameGlobal::NODE_TYPE_BOSS ? ACTION_KEYS::BOSS_HURT : ACTION_KEYS::HURT);
    }
};

class OnGainEnergyBottle : public DoNothing {
public:
    void Do() override {
        std::string key = m_GameObject->name();
        // Cuts by length, so the name is expected to end in the copy suffix. The min keeps the
        // unsigned subtraction from wrapping when the name is shorter, which then leaves an empty
        // key.
        key.resize(key.size() - std::min(key.size(), SceneObjectController::COPY_SUFFIX.size()));
        Log::Info("name to be destroy is: {}", key);
        Retire(*m_GameObject, key);
    }
};

class OnJumpEnd : public DoNothing {
public:
    void Do() override {
        ActorUtils::PlayDust();
        if (!GirlActionController::instance())
            return;
        SpineActionController::Play(ACTION_KEYS::RUN, m_GameObject);
        // Until this is cleared, AttackToNormalRun does not start the run.
        GirlManager::instance().SetJumpingAction(false);
    }
};

class UnActiveObject : public DoNothing {
public:
    void Do() override {
        // The action is requested before the object is switched off, so that the one that has just
        // finished isn't the last thing asked of it.
        SpineActionController::Play(ACTION_KEYS::COMEIN, m_GameObject);
        m_GameObject->SetActive(false);
    }
};

class UnLockActionProtect : public DoNothing {
public:
    void Do() override {
        // Unlock drops the protection level to 0 and forgets the current action, so a
        // self-protected action may start again too.
        if (const auto actor = m_GameObject->GetComponent<SpineActionController>())
            actor->Unlock();
    }
};

// Names that content may use, with no effect.
class DoLogin : public DoNothing {};
class DoSceneChange : public DoNothing {};
class FrontRenderObject : public DoNothing {};
class OnNormalAttack : public DoNothing {};
class UnBindFromNode : public DoNothing {};

} // namespace

void RegisterCompletionActions() {
    Register<DoNothing>("DoNothing");
    Register<AttackToNormalRun, DoNothing>("AttackToNormalRun");
    Register<DestorySelf, DoNothing>("DestorySelf");
    Register<DoLogin, DoNothing>("DoLogin");
    Register<DoSceneChange, DoNothing>("DoSceneChange");
    Register<FrontRenderObject, DoNothing>("FrontRenderObject");
    Register<NormalNodeOnAttacked, DoNothing>("NormalNodeOnAttacked");
    Register<OnGainEnergyBottle, DoNothing>("OnGainEnergyBottle");
    Register<OnJumpEnd, DoNothing>("OnJumpEnd");
    Register<OnNormalAttack, DoNothing>("OnNormalAttack");
    Register<UnActiveObject, DoNothing>("UnActiveObject");
    Register<UnBindFromNode, DoNothing>("UnBindFromNode");
    Register<UnLockActionProtect, DoNothing>("UnLockActionProtect");
}

} // namespace GameLogic

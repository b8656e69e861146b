/*
 * Prepares the objects of a battle ahead of time and then brings the notes out by timer. LoadScene
 * builds the scenery, then a hidden object and its controllers for each note that has a template,
 * then registers the two triggers and files their ticks; nothing comes out until Run starts the
 * timer. From then on one trigger asks the note timeline which note is due and has the enemy
 * manager create it, and the other raises the scene events of its slot. The per-note tables filled
 * here are what the step and auto-play code use to reach a note's controllers by its chart index.
 */
#include "charts/timeline/GameMusicScene.h"

#include <algorithm>

#include "actors/action/SpineActionController.h"
#include "actors/action/SpineMountController.h"
#include "actors/boss/Boss.h"
#include "actors/notes/NodeInitController.h"
#include "actors/stage/SceneObjectController.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicConfigReader.h"
#include "charts/notes/MusicData.h"
#include "charts/timeline/GTrigger.h"
#include "charts/timeline/GameMusic.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "foundation/utils/GameUtils.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {
namespace {

using namespace GameGlobal;

void TellStage(int idx, void (SceneObjectController::*react)(const std::string&)) {
    // Peek may give no stage and a note may have no uid; in both cases the event is dropped
    // without a message.
    SceneObjectController* stage = SceneObjectController::Peek();
    const std::string& uid = BattleEnemyManager::instance().GetNodeUidByIdx(idx);
    if (stage && !uid.empty())
        (stage->*react)(uid);
}

} // namespace

Ref<GameMusicScene> GameMusicScene::instance() {
    return gGameMusicScene();
}

void GameMusicScene::LoadScene(const std::string& sceneName) {
    InitSceneObject(sceneName);
    PreLoad();
    InitEventTrigger();
    Reset();
    Log::Info("Load scene {}", sceneName);
}

void GameMusicScene::InitSceneObject(const std::string& name) {
    scene = StageBattleComponent::instance().AddObj(name);
    if (!scene)
        return Log::Info("Scene {} has no prefabs.", name);
    scene->SetActive(true);
    scene->SetParent(SecneObject(), Keep::World);
}

void GameMusicScene::PreLoad() {
    Log::Info("Preload enemy.");
    // The tables are emptied first because Set can only overwrite or grow them. After a chart of
    // 500 notes, one of 300 would otherwise keep the old handles from 300 to 499.
    preloads = {};
    nodeInitCtrls = {};
    spineActionCtrls = {};
    objCtrls = {};
    animators = {};
    animations = {};
    spineMountCtrls = {};

    Boss::Instance().SetBoss();
    for (int idx = 0; idx < std::ssize(StageBattleComponent::instance().GetMusicData()); ++idx)
        PreLoad(idx);
    BattleEnemyManager::instance().PreloadCreateBattleEnemy();
}

Handle<GameObject> GameMusicScene::PreLoad(int idx) {
    const MusicData& note = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    const std::string& templateName = note.noteData.prefab_name;
    const Ref<GameObject> original =
        templateName.empty() ? nullptr : AssetBundleManager::instance().LoadFromName<GameObject>(templateName);
    // The note keeps its index but gets no entry in the tables, so readers find none there and
    // have to check for it.
    if (!original) {
        Log::Info("Enemy {} preload has no resource : {}", idx, templateName);
        return nullptr;
    }

    const Handle<GameObject> object = GameObject::Instantiate(*original, SecneObject());
    object->SetActive(false);
    object->transform().setPosition(original->transform().position());
    // Notes that share a template are told apart by name through the objId at the end.
    object->setName(object->name() + std::to_string(note.objId));
    preloads.Set(idx, object);
    BindControllers(idx, *object);
    return object;
}

void GameMusicScene::BindControllers(int idx, GameObject& object) {
    const Handle<NodeInitController> starter = GameUtils::GetOrAddComponent<NodeInitController>(object);
    starter->InitWithoutRun(idx);
    nodeInitCtrls.Set(idx, starter);

    const Handle<SpineActionController> actions = GameUtils::GetOrAddComponent<SpineActionController>(object);
    actions->Init(idx);
    spineActionCtrls.Set(idx, actions);

    // ControllerOf in the step code casts this entry to the kind of controller it needs. The three
    // components below are looked up but not added, so their entries are none if the template
    // lacks them.
    objCtrls.Set(idx, actions->objController);
    animators.Set(idx, object.GetComponent<Animator>());
    animations.Set(idx, object.GetComponent<SkeletonAnimation>());
    spineMountCtrls.Set(idx, object.GetComponent<SpineMountController>());
}

void GameMusicScene::InitEventTrigger() {
    GTrigger::Renew(SCENE_ADD_OBJ)->Trigger.Add(this, [this](unsigned, TriggerArgs args) {
        // The timer has to pass the tick as a Decimal in the first argument, as std::get accepts
        // no other type.
        AddObjTrigger(std::get<Decimal>(args.front()));
    });
    GTrigger::Renew(SCENE_EVENT)->Trigger.Add(this, [this](unsigned, TriggerArgs args) {
        SceneEventTrigger(std::get<Decimal>(args.front()));
    });
}

void GameMusicScene::Reset() {
    passIdx = 0;
    m_IsFixedFirst = false;
    InitTimer(DEFAULT_MUSIC_LEN);
}

void GameMusicScene::InitTimer(Decimal total) {
    if (!stepTimer)
        return Log::Info("Load Scene with null timer, before LoadMusicDataByFileName, call method SetTimer.");
    stepTimer->ClearTickEvent();
    stepTimer->Init(total, FixUpdateTimer::TIMER_TYPE_EVENT_ARRAY);

    // A chart without notes ends the setup here, so its scene events are not filed either.
    const std::vector<MusicData>& notes = StageBattleComponent::instance().GetMusicData();
    if (notes.empty())
        return Log::Info("Load Scene with null music data.");
    // Each firing spawns one note, so a slot is filed once for every note in it.
    for (const MusicData& note : notes)
        stepTimer->AddTickEvent(note.showTick, SCENE_ADD_OBJ);

    m_SceneEvents.clear();
    for (const SceneEvent& event : MusicConfigReader::Instance().sceneEvents) {
        // SceneEventTrigger raises every name of a slot at one firing, so the slot is filed just
        // for its first name. Three events in one slot give one tick and a list of three; filing
        // three ticks would raise nine events.
        std::vector<std::string>& names = m_SceneEvents[FixUpdateTimer::SlotOf(event.time)];
        if (names.empty())
            stepTimer->AddTickEvent(event.time, SCENE_EVENT);
        names.push_back(event.uid);
    }
}

void GameMusicScene::Run() {
    if (!stepTimer)
        return Log::Info("Run scene with a null timer.");
    stepTimer->Run();
    if (SceneObjectController* stage = SceneObjectController::Peek())
        stage->Run();
}

void GameMusicScene::Stop() {
    if (!stepTimer)
        return Log::Info("Stop scene with a null timer.");
    stepTimer->Cancel();
}

void GameMusicScene::AddObjTrigger(Decimal tick) {
    const int idx = gGameMusic()->GetMusicIndexByGenTick(tick);
    if (idx < 0)
        return;
    BattleEnemyManager::instance().CreateBattleEnemy(idx);

    // The song is aligned at most once for a given count, since a firing may leave passIdx as it
    // was. Until an alignment succeeds, each new count tries again; after that, only multiples of
    // ten do. If the try at 4 succeeds, the next ones come at 10 and 20. The callback sets the
    // flag, so a failed try leaves it false.
    if (passIdx != m_PrePassIdx && (passIdx % ADJUST_GAP == 0 || !m_IsFixedFirst)) {
        m_PrePassIdx = passIdx;
        StageBattleComponent::instance().FixedOffset([&] { m_IsFixedFirst = true; });
    }
}

void GameMusicScene::SceneEventTrigger(Decimal tick) const {
    // The tick goes through the same SlotOf as in InitTimer, so that a time and its firing meet
    // under one key.
    const auto found = m_SceneEvents.find(FixUpdateTimer::SlotOf(tick));
    if (found == m_SceneEvents.end())
        return;
    for (const std::string& name : found->second)
        EventManager::instance().Invoke(name);
}

void GameMusicScene::OnObjRun(int idx) const {
    TellStage(idx, &SceneObjectController::DoObjectComeoutEvent);
}

void GameMusicScene::OnObjBeAttacked(int idx) const {
    TellStage(idx, &SceneObjectController::DoObjectOnAttackedEvent);
}

void GameMusicScene::OnObjBeMissed(int idx) const {
    TellStage(idx, &SceneObjectController::DoObjectOnMissedEvent);
}

Handle<GameObject> GameMusicScene::SecneObject() const {
    return &SceneObjectController::instance().gameObject();
}

void GameMusicScene::ChangeAnimationSpeed(float value) const {
    // The change is added to each animator's own speed, so differences between them remain until
    // one reaches 0: speeds 1 and 2 changed by -0.5 become 0.5 and 1.5.
    for (const Handle<Animator>& animator : SecneObject()->GetComponentsInChildren<Animator>())
        animator->setSpeed(std::max(animator->speed() + value, 0.0f));
}

void GameMusicScene::SetAnimationSpeed(float value) const {
    for (const Handle<Animator>& animator : SecneObject()->GetComponentsInChildren<Animator>())
        animator->setSpeed(value);
}

} // namespace GameLogic

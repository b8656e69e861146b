// Entering, building and starting a battle.

#include <algorithm>

#include "actors/notes/MultHitEnemyController.h"
#include "actors/stage/GameSceneMainController.h"
#include "battle/BattleSeams.h"
#include "battle/judge/GameMissPlay.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleEnemyManager.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/FeverManager.h"
#include "battle/skills/BattleProperty.h"
#include "battle/skills/SkillManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicConfigReader.h"
#include "charts/notes/NodeConfigReader.h"
#include "charts/timeline/FixUpdateTimer.h"
#include "charts/timeline/GameMusic.h"
#include "charts/timeline/GameMusicScene.h"
#include "charts/timeline/TouchScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Stopwatch.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/StringUtils.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/SavedEntries.h"
#include "runtime/scenes/SceneManager.h"

namespace GameLogic {

namespace {

// Valid indexes run from 0 to one less than the rows of the "character" table. For any other,
// `InitGame` abandons the stage.
bool IsKnownCharacter(int index) {
    const bool isKnown = index >= 0 && index < ConfigManager::instance().GetRowCount("character");
    if (!isKnown)
        Log::Error("There is no character {}", index);
    return isKnown;
}

} // namespace

StageBattleComponent::StageBattleComponent() {
    const std::string saved = ConfigManager::instance().GetString(SavedEntries::isAutoPlay);
    // A saved value that doesn't parse as a bool turns auto play off.
    BattleProperty::instance().isAutoPlay = TryParseBool(saved).value_or(false);
}

StageBattleComponent::~StageBattleComponent() = default;

void StageBattleComponent::Enter(int id) {
    FeverManager::instance().InitGameKernel();
    // The index must be set before the scene loads, since `OnLoadComplete` reads it to choose the
    // song.
    SetMusicIndex(id);
    SceneManager::instance().LoadSceneViaLoadingScene(BATTLE_SCENE, [] { instance().OnLoadComplete(); });
}

// In editor mode the clip is only cleared, because the song's name may come from the chart, which
// `InitGame` reads later. The tutorial gets no song here either.
void StageBattleComponent::OnLoadComplete() {
    if (GameSceneMainController::isEditorMode())
        AudioManager::instance().bgm()->setClip(nullptr);
    else if (!m_IsTutorial && GetMusicIndex() != TUTORIAL)
        PlayMusic(GetMusic());
}

// Builds the battle in a fixed order: modifiers, battle objects, chart names, then the stage
// itself. An unknown character stops it before `Load`, and either failure ends in `AbandonStage`.
void StageBattleComponent::InitGame() {
    // `GameStart` does nothing while this flag is set.
    m_IsTornDown = false;
    // The modifiers must be final before any battle object reads them.
    BattleProperty::instance().Reset();
    SkillManager::instance().Apply();
    // Starts the battle with an empty prefab cache. `AddObj` refuses to work until this has run.
    m_PrefabCatchObj.emplace();
    CreateBattleObjects();

    const StageNames names = ReadChart();
    if (IsKnownCharacter(GetRoleIndex()) && Load(names.chart, names.scene, names.audio))
        BattleRoleAttributeComponent::instance().Init();
    else
        AbandonStage();
}

// Puts new objects into the globals, replacing those of the last battle. It must come before
// `Load`, which calls the new `GameMusic` and `GameMusicScene`.
void StageBattleComponent::CreateBattleObjects() {
    GameGlobal::gGameMissPlay() = Make<GameMissPlay>();
    GameGlobal::gGameTouchPlay() = Make<GameTouchPlay>();

    // `notes` refers to the global itself, so the timers set below belong to the object that the
    // rest of the battle uses.
    const Ref<GameMusic>& notes = GameGlobal::gGameMusic() = Make<GameMusic>();
    notes->objTimer = Make<FixUpdateTimer>();
    notes->stepTimer = Make<FixUpdateTimer>();
    notes->sceneObjTimer = Make<FixUpdateTimer>();

    const Ref<GameMusicScene>& spawns = GameGlobal::gGameMusicScene() = Make<GameMusicScene>();
    spawns->stepTimer = Make<FixUpdateTimer>();

    GameGlobal::gTouch() = Make<TouchScript>();
    GameGlobal::gTouch()->OnStart();
}

/// Hands the chart file to the converter. Its headers overrule the album table.
StageBattleComponent::StageNames StageBattleComponent::ReadChart() {
    StageNames names{GetNoteJsonName(), GetSceneName(), GetMusic()};
    MusicConfigReader& converter = MusicConfigReader::Instance();
    converter.sceneEvents.clear();
    converter.bms = iBMSCManager::instance().Load(names.chart, true);
    // Without a chart the names from the tables stand, and `Load` still gets to try them.
    if (!converter.bms)
        return names;

    const iBMSCManager::BMS& chart = *converter.bms;
    names.chart = chart.Header("NAME").value_or(names.chart);
    names.scene = chart.Header("GENRE").value_or(names.scene);
    // Editor mode keeps the extension because `LoadLooseSong` looks for a real file. Otherwise
    // "song.ogg" becomes the bundle name "song".
    if (const std::optional<std::string> file = chart.Header("WAV10"))
        names.audio = GameSceneMainController::isEditorMode() ? *file : StringUtils::BeginBefore(*file, '.');
    // A missing or unreadable rank becomes 0, which fails the range check and leaves the
    // difficulty alone. A rank of 2 sets difficulty 2, while 5 is ignored.
    const int rank = TryParseInt(chart.Header("RANK").value_or("")).value_or(0);
    if (rank >= 1 && rank <= 3)
        SetDifficulty(rank);
    return names;
}

bool StageBattleComponent::Load(const std::string& fileName, const std::string& sceneName,
                                const std::string& audioName) {
    Log::Info("Load stage ({}) {} ===== {} ===== {}", GetMusicIndex(), sceneName, fileName, audioName);
    // This calls back to `ResetAll`, which converts the chart. The converter says why when it refuses one.
    GameGlobal::gGameMusic()->LoadMusicDataByFileName(audioName);
    // Empty tick data means that the chart gave no notes. It can only be tested after the call
    // above has filled it, and the song isn't loaded for such a chart.
    if (m_MusicTickData.empty() || !PlayMusic(audioName))
        return false;

    // The song runs unheard until `GameStart` has it played from the top.
    AudioSource& song = *AudioManager::instance().bgm();
    song.setMute(true);
    song.setLoop(false);

    InitTimeNodeOrder();
    GameGlobal::gGameMusicScene()->LoadScene(sceneName);
    return true;
}

// Puts the run's state back to its start: no combo, full lowest health rate, not dead, not won.
// `InitData` comes last and reads the chart into that fresh state.
void StageBattleComponent::ResetAll() {
    m_Combo = 0;
    leastHpRate = 1;
    MultHitEnemyController::shared() = {};
    isDead = false;
    m_IsSucceed = false;
    FeverManager::instance().ResetFever();
    FixUpdateTimer::ResumeTimer();
    BattleEnemyManager::instance().Init();
    BattleRoleAttributeComponent::instance().Revive();
    InitData();
}

// The key sounds are collected from `NodeConfigReader`, so both readers may be cleared only after
// `PreloadKeySounds`.
void StageBattleComponent::InitData() {
    LoadMusicData();
    PreloadKeySounds();
    MusicConfigReader::Instance().ClearData();
    NodeConfigReader::Instance().ClearData();
}

void StageBattleComponent::PreloadKeySounds() {
    const auto add = [this](const std::string& name) {
        // Many kinds of note can share a sound, so a name already in the list is skipped. The list
        // isn't emptied here.
        if (std::ranges::count(m_PreloadAudios, name) == 0)
            m_PreloadAudios.push_back(name);
    };
    for (const NoteConfigData& kind : NodeConfigReader::Instance().GetData()) {
        // "0" marks a kind without a sound.
        if (kind.key_audio == "0")
            continue;
        // Health and music pickups have one sound under the plain name. Other kinds have one for
        // each grade: "hit" gives "hit_perfect" and "hit_great".
        if (kind.type == GameGlobal::NODE_TYPE_HP || kind.type == GameGlobal::NODE_TYPE_MUSIC) {
            add(kind.key_audio);
        } else {
            add(kind.key_audio + "_perfect");
            add(kind.key_audio + "_great");
        }
    }
    AudioManager::instance().Preload(m_PreloadAudios);
}

void StageBattleComponent::GameStart() {
    if (m_IsTornDown)
        return;
    InitById(GetMusicIndex());
    // The clock is set to zero before the song and the timers are set up, and started only after
    // them, so that work takes no battle time.
    GameGlobal::stopwatch().Reset();
    Service<Application>().setScreenKeptOn(true);
    Service<BattleSeams>().onGameStart.Raise();

    ScheduleSong();
    GameGlobal::gGameMusic()->Run();
    GameGlobal::gGameMusicScene()->Run();

    GameGlobal::stopwatch().Start();
    // The clock has just started from zero, so its ticks are already the time since the battle
    // began.
    musicStartTime = 0;
    isInGame = true;
}

// Each call returns a new instance, while the prefab is loaded once per name and kept for the
// battle. Returns null before `InitGame` or when the prefab can't be loaded.
Handle<GameObject> StageBattleComponent::AddObj(const std::string& filename) {
    if (!m_PrefabCatchObj) {
        Log::Info("Stage prefabCatchObj not init.");
        return nullptr;
    }
    // A reference into the map, so the load below fills the cache. A failed load leaves the entry
    // null, and the next call tries again.
    Ref<GameObject>& original = (*m_PrefabCatchObj)[filename];
    if (!original)
        original = AssetBundleManager::instance().LoadFromName<GameObject>(filename);
    return original ? GameObject::Instantiate(*original) : nullptr;
}

} // namespace GameLogic

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/judge/JudgeIndex.h"
#include "engine/core/Decimal.h"
#include "engine/scene/Task.h"
#include "foundation/Singleton.h"

namespace Engine {
class GameObject;
}

namespace GameLogic {

/// The stage controller: takes a battle from the song list to its result and back.
///
///     Enter        loads the battle scene, whose root calls
///     InitGame     which builds the battle; the HUD then calls
///     GameStart    and the clock runs, with Pause and Resume in between, until
///     End, Dead    the song is over or the hit points are gone, and
///     Exit         leaves, or ReEnter plays again.
///
/// The battle clock is the master: timers, judge and spawns read it, and the song is only ever moved to match it.
/// Each section below names the source file that holds it.
class StageBattleComponent : public Singleton<StageBattleComponent> {
public:
    using Callback = std::function<void()>;

    static constexpr char BATTLE_SCENE[] = "GameMain";
    static constexpr char MENU_SCENE[] = "UISystem";
    /// The tutorial's music index.
    static constexpr int TUTORIAL = -1;

    StageBattleComponent();
    ~StageBattleComponent() override;

    // Building and starting: StageStart.cpp

    void Enter(int id);
    /// Runs when the battle scene has loaded.
    void OnLoadComplete();
    /// Builds the selected stage. One without a chart or a song is logged, and the game goes back to the menu.
    void InitGame();
    /// Loads the notes, the song, the judge index and the stage's scenery. False when the notes or the song are
    /// missing.
    bool Load(const std::string& fileName, const std::string& sceneName, const std::string& audioName);
    void ResetAll();
    /// Converts the chart and preloads the key sounds.
    void InitData();
    /// Starts the clock. The song follows after the player's offset and the chart's lead-in.
    void GameStart();
    /// A new instance of a template; none when there is no such template.
    Handle<GameObject> AddObj(const std::string& filename);

    // Ending and leaving: StageEnd.cpp

    /// The song is over.
    void End();
    /// The hit points are gone.
    void Dead();
    /// `callback` runs once the scene has loaded; `withBack` then opens the panel that the player came from.
    void Exit(const std::string& sceneName, Callback callback = {}, bool withBack = false);
    void ReEnter();
    void EditorReEnter();
    void EditorExit();

    // The clock and the song: StageSong.cpp

    /// The battle clock, in milliseconds. It stands still during a pause.
    int realTimeTick() const;
    /// Music time, in seconds.
    float timeFromMusicStart() const;
    /// By asset name or, in editor mode, from the file that the chart names. False when there is no such song.
    bool PlayMusic(const std::string& music);
    /// Moves the song to where the clock says it is, after running `callback`. Outside the song it does neither.
    void FixedOffset(const Callback& callback = {}) const;
    /// The fraction of the song played; 0 while it can't be heard.
    float GetTimeProgress() const;
    /// The player's latency offset, in seconds.
    float offset() const { return m_Offset; }
    void setOffset(float seconds) { m_Offset = seconds; }

    // Pausing: StagePause.cpp

    /// Freezes the battle. With `pauseCorountine` false, delayed tasks run on and the song is not muted.
    void Pause(bool pauseCorountine = true);
    void Resume();
    /// The player has turned to another window: opens the pause menu.
    void OnInterrupt() const;
    bool isPause() const { return m_IsPause; }
    void setIsPause(bool isPause) { m_IsPause = isPause; }

    // Which stage is played: StageSelection.cpp. The selection is part of the player data.

    void InitById(int idx);
    /// Selects the last song of that name in any album, or the very first song.
    void InitByName(std::string_view name);
    void IndexByName(std::string_view name, const std::function<void(int album, int row)>& callback) const;
    int GetMusicIndexByName(std::string_view name) const;
    int GetAlbumIndexByName(std::string_view name) const;
    int GetMusicIndex() const;
    void SetMusicIndex(int id);
    int GetAlbumIndex() const;
    /// 1 easy, 2 hard, 3 master.
    int GetDiffcult() const;
    std::string GetDiffcultStr() const;
    void SetDifficulty(int value);
    /// The names of the album's table, the chart, the song and the scenery; empty where the table has none.
    std::string GetAlbumName() const;
    std::string GetNoteJsonName() const;
    std::string GetMusic() const;
    std::string GetSceneName() const;
    /// The character and the elfin whose skills apply; -1 is no elfin.
    int GetRoleIndex() const;
    int GetElfinIndex() const;

    /// Selects the tutorial, the first character and no elfin until one second into the battle.
    void TutorialSetting();
    bool isTutorial() const { return m_IsTutorial; }
    void setIsTutorial(bool isTutorial) { m_IsTutorial = isTutorial; }

    bool IsAutoPlay() const;
    void SetAutoPlay(bool val);

    // The notes, their judge slots and the combo: StageNotes.cpp

    void LoadMusicData();
    /// In spawn order; a record's place is its `objId`, and record 0 is a placeholder. Empty before the first chart.
    const std::vector<MusicData>& GetMusicData() const { return m_MusicTickData; }
    /// An empty record for an index outside the chart.
    const MusicData& GetMusicDataByIdx(int idx) const;
    /// Writes a changed copy back.
    void SetMusicData(const MusicData& md);
    /// The head of the long press that a body node belongs to; an empty record when it has none.
    const MusicData& GetLongPressHead(const MusicData& node) const;
    /// The first note that the last touch could strike on that lane; an empty record when there was none.
    const MusicData& GetCurMusicData(bool isAir);
    Decimal GetEndTimePlus() const { return 0.5_dec; }

    void InitTimeNodeOrder();
    /// The slots of the millisecond at that time in seconds. A float counts by its first seven digits.
    JudgeIndex::Slots GetTimeNodeByTick(Decimal tick);
    JudgeIndex::Slots GetTimeNodeByTick(float tick);
    /// The slots of the ten milliseconds around a step of the timeline.
    JudgeIndex::Slots GetAllTimeNodeByTick(Decimal tick);
    /// The first ground or air slot at the time of the last touch; null when there is none.
    const TimeNodeOrder* curTimeNodeOrder() { return FirstSlotAtTouch(false); }
    const TimeNodeOrder* curAirTimeNodeOrder() { return FirstSlotAtTouch(true); }

    /// `addCount` counts a reset to 0 as a broken combo, even where a skill keeps the combo.
    void SetCombo(int combo, bool addCount);
    int GetCombo() const { return m_Combo; }
    bool IsAllCombo() const;

    // Debug commands: StageUserData.cpp

    void ResetUserData();
    /// Wipes the player data, then unlocks every song and grants every item.
    void UnlockAll();

    /// `curJumpLpsIdx` or `curPunchLpsIdx`.
    int& curLpsIdx(bool isAir) { return isAir ? curJumpLpsIdx : curPunchLpsIdx; }

    /// The head of the long press that is passing on the ground or the air lane; -1 for none.
    int curPunchLpsIdx = -1;
    int curJumpLpsIdx = -1;
    /// The clock's reading at music time 0.
    int musicStartTime = 0;
    /// The note whose window closes last.
    int lastTnoIndex = -1;
    /// From `GameStart` until the song ends or the battle is left.
    bool isInGame = false;
    bool isDead = false;
    /// The tutorial was entered by a new player.
    bool isNew = false;
    /// The lowest share of her hit points that the runner has had in this battle.
    float leastHpRate = 1;
    /// The grade of the last victory.
    std::string evaluate;
    int evaluateNum = 0;
    /// Seconds into the song at the last failure.
    float failTime = 0;

private:
    struct StageNames {
        std::string chart;
        std::string scene;
        std::string audio;
    };

    void CreateBattleObjects();
    StageNames ReadChart();
    void PreloadKeySounds();

    void Win();
    void HandOutRewards();
    void SendVictoryExp() const;
    void ScheduleRewards();
    void FallFromJump();
    void SettlePendingSteps();
    void TearDown();
    void AbandonStage();
    void LeaveFor(const std::string& sceneName, Callback callback, bool withBack);
    void OpenReturnPanel();

    void ScheduleSong();
    void ResumeSong() const;
    /// The sample that the song should be at; none before its start and past its end.
    std::optional<int> SongPosition() const;

    void RestoreSelection();
    void IndexLongPresses();
    const TimeNodeOrder* FirstSlotAtTouch(bool isAir);

    /// None until the first battle.
    std::optional<std::map<std::string, Ref<GameObject>>> m_PrefabCatchObj;
    std::vector<std::string> m_PreloadAudios{"sfx_press", "char_common_empty_atk", "char_common_empty_jump",
                                             "char_common_fever"};

    std::vector<MusicData> m_MusicTickData;
    /// By chart time and lane.
    std::map<std::pair<Decimal, bool>, int> m_LongPressHeads;
    JudgeIndex m_TimeNodeOrders;

    int m_Combo = 0;
    float m_Offset = 0;
    bool m_IsPause = false;
    bool m_IsTutorial = false;
    bool m_IsSucceed = false;
    /// From leaving a battle until the next one is built.
    bool m_IsTornDown = false;

    TaskHandle m_DelayStartCoroutine;
    TaskHandle m_PendingVictory;
    TaskHandle m_PendingFailure;
    TaskHandle m_PendingReward;
    TaskHandle m_PendingRestore;
};

} // namespace GameLogic

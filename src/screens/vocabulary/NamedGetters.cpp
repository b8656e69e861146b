/*
 * Builds the table of values that content can read by name, grouped into song and game state, the
 * score tally, the running battle and the chart picker. Each entry is a function, so its value is
 * fetched from the singletons or the player data at the moment of reading. Getters with parameters
 * receive them as Arguments, and Either gives most of those a fallback for a binding without
 * parameters. entities() joins the four groups into one table.
 */
#include "actors/notes/MultHitEnemyController.h"
#include "actors/stage/GameSceneMainController.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/BattleRoleAttributeComponent.h"
#include "battle/rules/FeverManager.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicConfigReader.h"
#include "engine/platform/Screen.h"
#include "foundation/data/DataManager.h"
#include "foundation/utils/StringUtils.h"
#include "progress/TaskManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/ui/RateOurGame.h"
#include "screens/battle/UITest.h"
#include "screens/vocabulary/Arguments.h"
#include "screens/vocabulary/CustomDefines.h"

namespace GameLogic::CustomDefines {
namespace {

using Entities = EntityManager::Entities;

StageBattleComponent& Stage() {
    return StageBattleComponent::instance();
}

TaskStageTarget& Tally() {
    return TaskStageTarget::instance();
}

BattleRoleAttributeComponent& Runner() {
    return BattleRoleAttributeComponent::instance();
}

// A missing text becomes an empty Value, which a reader can tell from a text that is there but
// empty.
Value TextOrNone(const std::optional<std::string>& text) {
    return text ? Value(*text) : Value();
}

/// A getter that gives `fallback` when it is bound with an empty list of parameters.
EntityManager::ParamGetter Either(Value fallback, Value (*get)(Arguments)) {
    // Both are captured by value because the getter outlives this call. Only an empty list gets
    // the fallback: a list that is too short still reaches `get` and throws there.
    return [fallback, get](const EventArgs& args) { return args.empty() ? fallback : get(args); };
}

Value SelectedSongCell(std::string_view column) {
    // The stored album index counts from 0 and the config names from 1, so index 0 reads "ALBUM1".
    const std::string album = fmt::format("ALBUM{}", PlayerData::Get<int>("Account/SelectedAlbumIndex") + 1);
    const int row = PlayerData::Get<int>("Account/SelectedMusicIndex");
    return TextOrNone(ConfigManager::instance().GetConfigStringValue(album, row, column));
}

bool IsLeftRight() {
    const Ref<GameTouchPlay>& judge = GameGlobal::gGameTouchPlay();
    // The judge's own setting wins while there is one, as "GM/SetLeftRightMode" changes only that;
    // otherwise the stored setting is told.
    return judge ? judge->isLeftRight : PlayerData::Get<bool>("Account/IsLeftRight");
}

Value StageAchievements(Arguments args) {
    const std::string prefix = args.Text(0);
    // An empty prefix leaves no column to look for, so the count is 0.
    if (prefix.empty())
        return 0;
    // A prefix of "pass" at difficulty 2 reads the column "pass2".
    const std::string column = fmt::format("{}{}", prefix, Stage().GetDiffcult());
    // The row is found by its "id" cell, given as text, and not by its position as in
    // SelectedSongCell.
    const Value id = std::to_string(Stage().GetMusicIndex());
    return ConfigManager::instance().GetConfigIntValue(Stage().GetAlbumName(), "id", column, id);
}

Value CurrentChartHeader(Arguments args) {
    // Outside the editor the argument is not even read: whichever header is asked for, the answer
    // is the selected song's name.
    if (!GameSceneMainController::isEditorMode())
        return PlayerData::Get<std::string>("Account/SelectedMusicName");
    const Ref<iBMSCManager::BMS>& chart = MusicConfigReader::Instance().bms;
    // With no chart loaded the answer is 0, the same as for a binding without parameters. A chart
    // that lacks the header gives an empty Value.
    return chart ? TextOrNone(chart->Header(args.Text(0))) : Value(0);
}

Value AspectRatio(const EventArgs&) {
    const Vec2 size = Service<Screen>().size();
    // The result lies a little under the true ratio: 1920 by 1080 gives about 1.768 instead of
    // 1.778.
    return size.x / size.y - 0.01f;
}

Value TaskRefreshTime(const EventArgs&) {
    const std::string span = TaskManager::instance().refreshGap().ToString();
    // Keeps what stands before the first dot, so "05:12:33.45" becomes "05:12:33". A text with no
    // dot is kept whole, since substr then runs to the end.
    return span.substr(0, span.find('.'));
}

// "Battle/AddScore" and "Battle/ScoreGet" are two names for one value. "Battle/Accuracy" is
// formatted as a percentage for display, while "Battle/AccuracyRate" gives the plain figure for
// content that has to calculate with it.
Entities TallyGetters() {
    return {
        {"Battle/Score", [] { return Tally().GetScore(); }},
        {"Battle/AddScore", [] { return Tally().GetAddScore(); }},
        {"Battle/ScoreGet", [] { return Tally().GetAddScore(); }},
        {"Battle/HpGet", [] { return Tally().GetRecover(); }},
        {"Battle/MaxCombo", [] { return Tally().GetComboMax(); }},
        {"Battle/HitCount", [] { return Tally().GetHitCount(); }},
        {"Battle/PerfectPercent", [] { return StringUtils::Percent(Tally().GetHitPercent(JudgeResult::Perfect)); }},
        {"Battle/Accuracy", [] { return StringUtils::Percent(Tally().GetAccuracy()); }},
        {"Battle/AccuracyRate", [] { return Tally().GetAccuracy(); }},
        {"Battle/Perfect", [] { return Tally().GetHitCountByResult(JudgeResult::Perfect); }},
        {"Battle/Great", [] { return Tally().GetHitCountByResult(JudgeResult::Great); }},
        {"Battle/Pass", [] { return Tally().GetBlock(); }},
        {"Battle/Miss", [] { return Tally().GetComboMiss(); }},
        {"Battle/Evaluate", [] { return Tally().GetStageEvaluate().word; }},
        {"Battle/HideNoteCount", [] { return Tally().GetHideNoteHitCount(); }},
    };
}

// These read the live battle objects, while the tally's getters read the running totals. Fever is
// rounded to a whole number; its rate is passed on as it is.
Entities BattleGetters() {
    return {
        {"Battle/Combo", [] { return Stage().GetCombo(); }},
        {"Battle/MultiHit", [] { return MultHitEnemyController::shared().hitCount; }},
        {"Battle/Progress", [] { return Stage().GetTimeProgress(); }},
        {"Battle/Hurt", [] { return Runner().GetHurtValue(); }},
        {"Battle/Hp", [] { return Runner().GetHp(); }},
        {"Battle/HpMax", [] { return Runner().GetHpMax(); }},
        {"Battle/HpRate", [] { return Runner().HpRate(); }},
        {"Battle/Fever", [] { return RoundToInt(FeverManager::instance().GetWholeFever()); }},
        {"Battle/FeverMax", [] { return BattleProperty::instance().maxFever; }},
        {"Battle/FeverRate", [] { return FeverManager::instance().GetFeverRate(); }},
        {"Battle/IsAutoPlay", [] { return Stage().IsAutoPlay(); }},
        {"Battle/IsLeftRight", IsLeftRight},
        {"Battle/IsTutorial", [] { return Stage().isTutorial(); }},
        {"Battle/Miss2Great", [] { return BattleProperty::instance().missToGreat; }},
        {"Battle/Great2Perfect", [] { return BattleProperty::instance().greatToPerfect; }},
    };
}

// "UI/WHRatio" and "UI/TaskRefreshTime" accept parameters but ignore them, so they need no
// fallback. The two built with Either do read a parameter, and give 0 or false without one.
Entities GameGetters() {
    return {
        {"Game/SelectedMusicName", [] { return SelectedSongCell("name"); }},
        {"Game/SelectedMusicAuthor", [] { return SelectedSongCell("author"); }},
        {"Game/IsEditorMode", GameSceneMainController::isEditorMode},
        {"Game/IsInGame", [] { return Stage().isInGame; }},
        {"Game/IsAndroid", [] { return true; }},
        {"UI/StageAchievements", Either(0, StageAchievements)},
        {"UI/StoreUrl", RateOurGame::GetVorlaineStoreUrl},
        {"UI/WHRatio", AspectRatio},
        // True for the odd numbers: every second row, counting from 0.
        {"UI/IsDoubleIndex", Either(false, [](Arguments args) -> Value { return ParseInt(args.Text(0)) % 2 == 1; })},
        {"UI/TaskRefreshTime", TaskRefreshTime},
    };
}

// Takes a group's number and a header's name. The number has to be a real int, while the name may
// be of another kind, since it is turned into text.
Value GroupHeader(Arguments args) {
    return TextOrNone(UITest::instance()->GetValue(args.Int(0), args.Text(1)));
}

// As GroupHeader, with the difficulty's number between the two, so the header's name is the third
// parameter.
Value ChartHeader(Arguments args) {
    return TextOrNone(UITest::instance()->GetValue(args.Int(0), args.Int(1), args.Text(2)));
}

Value HasChart(Arguments args) {
    return UITest::instance()->ExistDifficulty(args.Int(0), args.Int(1));
}

// Compares with the saved choice, which is read without a UITest instance; the header and chart
// getters above go through one.
Value IsSavedGroup(Arguments args) {
    return args.Int(0) == UITest::SavedChoice().index;
}

Value IsSavedDifficulty(Arguments args) {
    return args.Int(0) == UITest::SavedChoice().difficulty;
}

// The fallbacks match what each getter tells: 0 for the header texts and false for the yes-or-no
// questions, so a binding without parameters still reads something usable.
Entities PickerGetters() {
    return {
        {"UI/CurBMSSInfo", Either(0, CurrentChartHeader)},
        {"UI/BMSSInfo", Either(0, GroupHeader)},
        {"UI/BMSSDifficultyInfo", Either(0, ChartHeader)},
        {"UI/ExistDifficulty", Either(false, HasChart)},
        {"UI/BMSIsIdxSelected", Either(false, IsSavedGroup)},
        {"UI/BMSIsDiffSelected", Either(false, IsSavedDifficulty)},
    };
}

} // namespace

Entities entities() {
    // The names in the four groups are all different, so the order of merging does not matter. If
    // a name were repeated, the group merged first would keep it and the later entry would be
    // dropped without an error.
    Entities all = GameGetters();
    all.merge(TallyGetters());
    all.merge(BattleGetters());
    all.merge(PickerGetters());
    return all;
}

} // namespace GameLogic::CustomDefines

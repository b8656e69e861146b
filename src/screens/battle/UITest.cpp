/*
 * Charts are read from the chart manager, grouped by title with one slot for each of three
 * difficulties, and offered through an index and a difficulty. OnCreated restores the saved choice
 * and loads; each load rebuilds the groups, fits the choice to them and then lets a new chart take
 * it over. GameStart saves the choice, builds the battle and hands over to PnlBattle. Groups stand
 * in the order in which their titles were first read, so an index may mean another title after a
 * reload.
 */
#include "screens/battle/UITest.h"

#include <algorithm>

#include "actors/stage/GameSceneMainController.h"
#include "battle/stage/StageBattleComponent.h"
#include "engine/core/Numbers.h"
#include "engine/core/TypeBuilder.h"
#include "runtime/audio/AudioManager.h"
#include "runtime/config/ConfigManager.h"
#include "runtime/config/SavedEntries.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/CoroutineManager.h"
#include "screens/battle/PnlBattle.h"

namespace GameLogic {
namespace {

constexpr std::string_view SAVED_INDEX = SavedEntries::editorModeIndex;
constexpr std::string_view SAVED_DIFFICULTY = SavedEntries::editorModeDifficulty;
constexpr float HIDE_SECONDS = 0.1f;

std::optional<std::string> HeaderOf(const UITest::Chart& chart, std::string_view key) {
    return chart ? chart->Header(key) : "";
}

// A header that is missing or cannot be parsed counts as not new.
bool IsNew(const UITest::Chart& chart) {
    return TryParseBool(chart->Header("NEW").value_or("")).value_or(false);
}

} // namespace

UITest::Chart UITest::BmgGroup::Of(int difficulty) const {
    switch (difficulty) {
        case 1:
            return easyBms;
        case 2:
            return normalBms;
        case 3:
            return hardBms;
        default:
            return nullptr;
    }
}

UITest::Chart UITest::BmgGroup::First() const {
    const std::vector<int> ranks = Ranks();
    return ranks.empty() ? nullptr : Of(ranks.front());
}

// Starts from all three and drops the empty slots, so easy and hard charts alone give 1 and 3.
// First() relies on the rising order.
std::vector<int> UITest::BmgGroup::Ranks() const {
    std::vector<int> ranks{1, 2, 3};
    std::erase_if(ranks, [this](int rank) { return !Of(rank); });
    return ranks;
}

void UITest::Describe(TypeBuilder<UITest>& type) {
    type.Field("scrollSpace", &UITest::m_ScrollSpace);
    type.Property("count", &UITest::count);
    type.Method("LoadAll", &UITest::LoadAll);
}

Handle<UITest> UITest::instance() {
    return Service<BattleSeams>().chartPicker.As<UITest>();
}

IChartPicker::Choice UITest::SavedChoice() {
    ConfigManager& config = ConfigManager::instance();
    return {config.GetObject<int>(SAVED_INDEX), config.GetObject<int>(SAVED_DIFFICULTY)};
}

void UITest::OnCreated() {
    if (!GameSceneMainController::isEditorMode())
        return;
    Service<BattleSeams>().chartPicker = this;
    // The saved choice must be in place before LoadAll, which fits the current index and
    // difficulty to the charts that it finds.
    const Choice saved = SavedChoice();
    index = saved.index;
    difficulty = saved.difficulty;
    LoadAll();
    EventManager::instance().Invoke("UI/EnableTouch");
}

void UITest::LoadBms() {
    if (!GameSceneMainController::isEditorMode())
        return;
    m_BmsGroups.clear();
    m_Bmss = iBMSCManager::instance().LoadAll();
    for (const Chart& chart : m_Bmss)
        AddChart(chart);
}

void UITest::AddChart(const Chart& chart) {
    auto group = std::ranges::find_if(m_BmsGroups, [&](const BmgGroup& other) {
        // A group without charts has no title to compare and is passed over. Charts that both lack
        // the header compare equal and share a group.
        return other.First() && other.First()->Header("TITLE") == chart->Header("TITLE");
    });
    // Adding may move the vector's storage, so the iterator has to be taken again from the call.
    if (group == m_BmsGroups.end())
        group = m_BmsGroups.emplace(group);

    const std::optional<int> rank = TryParseInt(chart->Header("RANK").value_or(""));
    // A later chart with the same title and rank replaces the earlier one.
    if (rank == 1)
        group->easyBms = chart;
    else if (rank == 2)
        group->normalBms = chart;
    else if (rank == 3)
        group->hardBms = chart;
}

void UITest::LoadAll() {
    LoadBms();
    // Not idle: setChoice clamps the index to the new list and changes a difficulty that is no
    // longer there.
    setChoice(choice());
    ChooseNewChart();
    if (const Handle<GameObject> list = gameObject().Find("PnlStage")) {
        // The list is built on activation, so one that is already active must go off before it can
        // be built again.
        list->SetActive(false);
        list->SetActive(true);
    }
}

/// A chart is new only the first time that it is read, so a reload must offer it too.
void UITest::ChooseNewChart() {
    // Only the first new chart in reading order is looked for. The groups hold the same chart
    // objects as this list, so comparing references finds its place.
    const auto fresh = std::ranges::find_if(m_Bmss, IsNew);
    for (int idx = 0; fresh != m_Bmss.end() && idx < count(); ++idx) {
        for (const int rank : m_BmsGroups[idx].Ranks()) {
            if (m_BmsGroups[idx].Of(rank) == *fresh)
                setChoice({idx, rank});
        }
    }
}

// The empty group has no chart at any difficulty, which lets the lookups below take any index
// without a check of their own.
UITest::BmgGroup UITest::GroupAt(int idx) const {
    return idx >= 0 && idx < count() ? m_BmsGroups[idx] : BmgGroup{};
}

bool UITest::ExistDifficulty(int idx, int diff) const {
    return GroupAt(idx).Of(diff) != nullptr;
}

std::optional<std::string> UITest::GetValue(int idx, std::string_view key) const {
    return HeaderOf(GroupAt(idx).First(), key);
}

std::optional<std::string> UITest::GetValue(int idx, int diff, std::string_view key) const {
    return HeaderOf(GroupAt(idx).Of(diff), key);
}

std::string UITest::ChartHeader(std::string_view key) const {
    return HeaderOf(bms(), key).value_or("");
}

void UITest::SelectGroup(int idx) {
    const std::vector<int> ranks = GroupAt(idx).Ranks();
    index = idx;
    // With no chart in the group there is no easiest one, and the difficulty becomes 3.
    difficulty = ranks.empty() ? 3 : ranks.front();
}

void UITest::setChoice(Choice choice) {
    // With 5 groups an index of 9 becomes 4. With none, the upper bound is held at 0, so the clamp
    // keeps a valid range and gives 0.
    SelectGroup(std::clamp(choice.index, 0, std::max(count() - 1, 0)));
    // SelectGroup has already set the easiest, which stays if the wanted one is absent: asking for
    // 2 where only 1 and 3 exist gives 1.
    if (ExistDifficulty(index, choice.difficulty))
        difficulty = choice.difficulty;
}

void UITest::GameStart() {
    if (m_IsStart || !bms())
        return;
    m_IsStart = true;
    StageBattleComponent& stage = StageBattleComponent::instance();
    stage.InitByName(ChartHeader("TITLE"));
    AudioManager::instance().PlayOneShot("sfx_common_button");
    ConfigManager::instance().SaveObject(SAVED_INDEX, index);
    ConfigManager::instance().SaveObject(SAVED_DIFFICULTY, difficulty);

    // Building a battle resets its modifiers, which would undo the picker's switch.
    const bool isAutoPlay = stage.IsAutoPlay();
    GameSceneMainController::instance().GameInit();
    if (isAutoPlay)
        stage.SetAutoPlay(true);
    PnlBattle::instance()->GameStart();

    // The picker may be gone when the delay ends, so the callback holds a handle and tests it.
    const auto hide = [self = Handle(this)] {
        if (self)
            self->gameObject().SetActive(false);
    };
    CoroutineManager::instance().Delay(hide, HIDE_SECONDS);
}

} // namespace GameLogic

#pragma once

#include <optional>
#include <vector>

#include "battle/BattleSeams.h"
#include "charts/file/iBMSCManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollRect;
class Toggle;
} // namespace Engine

namespace GameLogic {

/// The editor mode's chart picker: every chart in the "map" folder, by title and difficulty, to be played at once.
///
/// Content builds the list whenever the child "PnlStage" is activated: one toggle for each title, under the first child
/// of `scrollSpace`. Under a row's first child's first child is a usable toggle for each difficulty that it has.
class UITest : public Component, public IChartPicker {
public:
    using Chart = Ref<iBMSCManager::BMS>;

    /// The charts of one title.
    struct BmgGroup {
        /// None for a difficulty other than 1, 2 or 3.
        Chart Of(int difficulty) const;
        /// The easiest that there is.
        Chart First() const;
        /// The difficulties that have a chart, rising.
        std::vector<int> Ranks() const;

        Chart easyBms;
        Chart normalBms;
        Chart hardBms;
    };

    static void Describe(TypeBuilder<UITest>& type);

    /// None outside the editor mode.
    static Handle<UITest> instance();
    /// The chart that was started last, in this run or an earlier one.
    static Choice SavedChoice();

    // The charts: UITest.cpp

    /// Reads the folder anew.
    void LoadBms();
    /// The same, and rebuilds the list.
    void LoadAll();

    const std::vector<BmgGroup>& bgs() const { return m_BmsGroups; }
    int count() const { return static_cast<int>(m_BmsGroups.size()); }
    /// The chosen chart; none when the group lacks that difficulty.
    Chart bms() const { return GroupAt(index).Of(difficulty); }

    bool ExistDifficulty(int idx, int diff) const;
    /// A header of the group's easiest chart, or of the given one. Empty without that chart; none without that header.
    std::optional<std::string> GetValue(int idx, std::string_view key) const;
    std::optional<std::string> GetValue(int idx, int diff, std::string_view key) const;

    /// Chooses a group's easiest chart.
    void SelectGroup(int idx);

    Choice choice() const override { return {index, difficulty}; }
    /// Takes the nearest choice that there is a chart for.
    void setChoice(Choice choice) override;
    std::string ChartHeader(std::string_view key) const override;
    /// Only once, and only with a chart.
    void GameStart() override;

    // The list and the keys: UITestList.cpp

    /// The rows' toggles.
    std::vector<Handle<Toggle>> tgls() const;

    int index = 0;
    /// 1 easy, 2 normal, 3 hard.
    int difficulty = 0;

protected:
    void OnCreated() override;
    void Update() override;

private:
    /// An empty group for an index outside the list.
    BmgGroup GroupAt(int idx) const;
    void AddChart(const Chart& chart);
    void ChooseNewChart();

    void FindList();
    void ReadKeys();
    void MoveRow(int step);
    void MoveDifficulty(int step);
    void ScrollAfterRow(int step);
    void ShowChoice();

    Handle<GameObject> m_ScrollSpace;

    std::vector<BmgGroup> m_BmsGroups;
    std::vector<Chart> m_Bmss;
    bool m_IsStart = false;

    Handle<ScrollRect> m_ScrollRect;
    Tween m_Scrolling;
    /// Seconds between the moves of a held key, and until the next one.
    static constexpr float m_KeyCoolTime = 0.15f;
    float m_CoolTime = 0;
};

} // namespace GameLogic

/*
 * Builds the achievement list anew at each enabling. PickTiers goes through the table and chooses
 * one row for each group, then FillBox writes that row into a box. A uid is a group and a tier
 * joined by a dash, such as "3-2", and both parts are parsed as numbers. The rows of a group must
 * stand together with their tiers in rising order, since neighbouring rows are compared.
 */
#include "screens/rewards/Achvs.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "foundation/utils/StringUtils.h"
#include "progress/AchievementManager.h"
#include "screens/rewards/RewardTables.h"

namespace GameLogic {
namespace {

// Every box needs this many marks, because ShowMarks looks up all of them even for a group with
// fewer tiers.
constexpr int MAX_TIERS = 4;

/// Empty past the last row.
std::string UidOfRow(int row) {
    return ConfigManager::instance().GetConfigStringValue("achievement", row, "uid").value_or("");
}

std::string GroupOf(std::string_view uid) {
    return StringUtils::BeginBefore(uid, '-');
}

// The names run backwards: tier 1 is "Level4" and tier 4 is "Level1". With three tiers and one
// reached, "Level4" shows as reached, "Level3" and "Level2" as open, and "Level1" is hidden.
void ShowMarks(const GameObject& holder, int tierCount, int reachedCount) {
    for (int tier = 1; tier <= MAX_TIERS; ++tier) {
        const Handle<GameObject> mark = holder.Find(fmt::format("Level{0}", MAX_TIERS + 1 - tier));
        mark->SetActive(tier <= tierCount);
        mark->GetChild(0)->SetActive(tier <= reachedCount);
        mark->GetChild(1)->SetActive(tier > reachedCount);
    }
}

} // namespace

void Achvs::Describe(TypeBuilder<Achvs>& type) {
    type.Field("achvBox", &Achvs::achvBox);
}

void Achvs::OnEnabled() {
    PickTiers();
    // Boxes are kept from one showing to the next, and only those lacking are created.
    while (m_Boxes.size() < m_Achievements.size())
        m_Boxes.push_back(GameObject::Instantiate(*achvBox, &gameObject()));
    for (std::size_t i = 0; i < m_Achievements.size(); ++i)
        FillBox(*m_Boxes[i], m_Achievements[i]);
}

void Achvs::PickTiers() {
    m_Achievements.clear();
    m_DoneIndex.clear();
    m_IndexCount.clear();
    std::string last;
    for (int row = 0; row < ConfigManager::instance().GetRowCount("achievement"); ++row) {
        const std::string uid = UidOfRow(row);
        const std::string group = GroupOf(uid);
        // Counted before any row is skipped, so that the total covers the whole group.
        ++m_IndexCount[group];
        const bool isDone = AchievementManager::instance().IsDone(uid);
        // Picks the first tier not yet done, or the last one if all are. With 3-1 done and 3-2 and
        // 3-3 open, 3-1 is passed over for its successor, 3-2 is picked, and 3-3 is dropped
        // because its group is already served.
        if (group == last || (isDone && GroupOf(UidOfRow(row + 1)) == group))
            continue;
        m_Achievements.push_back(uid);
        if (isDone)
            m_DoneIndex.push_back(ParseInt(group));
        last = group;
    }
}

// Takes the uid by value, as it may be replaced by that of the tier before.
void Achvs::FillBox(GameObject& box, std::string uid) const {
    const std::string group = GroupOf(uid);
    const int tier = ParseInt(StringUtils::LastAfter(uid, '-'));
    const bool isComplete = std::ranges::count(m_DoneIndex, ParseInt(group)) > 0;
    const bool isSecret = !isComplete && ParseBool(AchievementCell(uid, "hide"));

    // A secret first tier hides the whole box. A secret later tier shows the text of the one
    // before: 3-2 falls back to 3-1.
    box.SetActive(!isSecret || tier > 1);
    if (isSecret && tier > 1)
        uid = fmt::format("{0}-{1}", group, tier - 1);
    box.GetComponentInChildren<Text>()->setText(fmt::format(
        "{0}      <color=#FFFFFFB2>{1}</color>", AchievementCell(uid, "title"), AchievementCell(uid, "description")));

    // While its next tier is secret, a group shows one mark fewer and lights them all.
    const int tierCount = m_IndexCount.at(group) - (isSecret ? 1 : 0);
    // For an open tier 2 of three, three marks are shown and 2 - 1 = 1 is lit; a complete group
    // lights all three.
    ShowMarks(*box.GetChild(1), tierCount, isComplete || isSecret ? tierCount : tier - 1);
}

} // namespace GameLogic

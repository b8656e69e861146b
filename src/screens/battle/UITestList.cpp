/*
 * Each frame the picker's list is made to show the current index and difficulty, and until a chart
 * is started the keys are read. The keys change only the choice, not the toggles; since ShowChoice
 * runs before ReadKeys, a move appears on the next frame. Scrolling is kept apart from this and
 * follows row moves alone.
 */
#include <algorithm>

#include "battle/stage/StageBattleComponent.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/utils/GameUtils.h"
#include "screens/battle/UITest.h"

namespace GameLogic {
namespace {

constexpr int ROWS_IN_VIEW = 8;
constexpr float ROW_HEIGHT = 100;
constexpr float SCROLL_SECONDS = 0.1f;

// Steps past either end come round: with 5 rows, 0 and -1 give 4, and 4 and 1 give 0. The count
// must be above zero, and the sum of value and count must not be negative.
int Wrap(int value, int count) {
    return (value + count) % count;
}

std::vector<Handle<Toggle>> DifficultyToggles(const Toggle& row) {
    const Handle<GameObject> holder = GameUtils::FirstChild(GameUtils::FirstChild(&row.gameObject()));
    if (!holder)
        return {};
    std::vector<Handle<Toggle>> toggles = holder->GetComponentsInChildren<Toggle>();
    // With the unusable toggles gone, the nth one left stands for the nth entry of Ranks(), which
    // ShowChoice counts on.
    std::erase_if(toggles, [](const Handle<Toggle>& toggle) { return !toggle->interactable(); });
    return toggles;
}

void SwitchOn(const std::vector<Handle<Toggle>>& toggles, std::ptrdiff_t place) {
    if (place >= 0 && place < std::ssize(toggles))
        toggles[place]->setIsOn(true);
}

} // namespace

// Gathered anew at each call, because a reload rebuilds the rows.
std::vector<Handle<Toggle>> UITest::tgls() const {
    std::vector<Handle<Toggle>> toggles;
    if (const Handle<GameObject> rows = GameUtils::FirstChild(m_ScrollSpace)) {
        for (const Ref<GameObject>& row : rows->children()) {
            if (const Handle<Toggle> toggle = row->GetComponent<Toggle>())
                toggles.push_back(toggle);
        }
    }
    return toggles;
}

void UITest::Update() {
    if (!m_ScrollRect)
        FindList();
    ShowChoice();
    if (!m_IsStart)
        ReadKeys();
}

void UITest::FindList() {
    m_ScrollRect = m_ScrollSpace->GetComponent<ScrollRect>();
    // 1 is the top and 0 the bottom: index 5 of 11 groups gives 0.5. The divisor is at least 1, so
    // a single group does not divide by zero.
    if (m_ScrollRect)
        m_ScrollRect->setVerticalNormalizedPosition(1 - static_cast<float>(index) / std::max(count() - 1.f, 1.f));
}

void UITest::ShowChoice() {
    const std::vector<Handle<Toggle>> rows = tgls();
    // The rows are made by content and may not match the groups yet.
    if (index < 0 || index >= std::ssize(rows))
        return;

    // A row that goes on chooses its easiest chart, as it would under a finger.
    const Choice chosen = choice();
    rows[index]->setIsOn(true);
    setChoice(chosen);

    const std::vector<int> ranks = GroupAt(index).Ranks();
    // The place among the existing ranks, not the difficulty itself: with ranks 1 and 3,
    // difficulty 3 is place 1.
    SwitchOn(DifficultyToggles(*rows[index]), std::ranges::find(ranks, difficulty) - ranks.begin());
}

void UITest::ReadKeys() {
    const Input& input = Service<Input>();
    if (input.WasPressed(Key::F5))
        LoadAll();
    if (input.WasPressed(Key::F1))
        StageBattleComponent::instance().SetAutoPlay(!StageBattleComponent::instance().IsAutoPlay());

    // Runs down whether or not a key is held, so a press after a rest acts at once and a held key
    // repeats every 0.15 seconds.
    m_CoolTime -= Time::deltaTime();
    // The axis is positive upwards while the index grows downwards. The cast drops fractions, so a
    // half-pushed stick counts as 0.
    const int down = -static_cast<int>(input.GetAxisRaw("Vertical"));
    const int right = static_cast<int>(input.GetAxisRaw("Horizontal"));
    // Wrap divides by the count, so an empty list must not get this far.
    if (m_CoolTime <= 0 && count() > 0 && (down != 0 || right != 0)) {
        m_CoolTime = m_KeyCoolTime;
        if (down != 0)
            MoveRow(down);
        else
            MoveDifficulty(right);
    }

    if (input.WasButtonPressed("Submit"))
        GameStart();
}

void UITest::MoveRow(int step) {
    SelectGroup(Wrap(index + step, count()));
    if (m_ScrollRect)
        ScrollAfterRow(step);
}

void UITest::ScrollAfterRow(int step) {
    // Ends a running scroll at its goal, so that the next one starts from a whole step.
    m_Scrolling.Complete();
    if (index == 0 || index == count() - 1) {
        m_ScrollRect->setVerticalNormalizedPosition(index == 0 ? 1 : 0);
        return;
    }
    const float position = m_ScrollRect->verticalNormalizedPosition();
    // With 20 groups, moving down scrolls from index 8 on, and moving up scrolls below index 12.
    // The position limits stop it near the ends.
    const bool follows =
        step > 0 ? index >= ROWS_IN_VIEW && position > 0.05f : index < count() - ROWS_IN_VIEW && position < 0.95f;
    if (!follows)
        return;
    Transform& rows = *m_ScrollRect->content();
    m_Scrolling = Tween::LocalMoveY(rows, rows.localPosition().y + ROW_HEIGHT * step, SCROLL_SECONDS);
}

void UITest::MoveDifficulty(int step) {
    const std::vector<int> ranks = GroupAt(index).Ranks();
    if (ranks.empty())
        return;
    // From the last rank a step right returns to the first: with ranks 1 and 3, place 1 goes to 2,
    // which wraps to 0.
    const auto place = static_cast<int>(std::ranges::find(ranks, difficulty) - ranks.begin());
    difficulty = ranks[Wrap(place + step, static_cast<int>(ranks.size()))];
}

} // namespace GameLogic

// The battle's notes, their judge slots and the combo.

#include <algorithm>
#include <set>

#include "actors/action/SpineActionController.h"
#include "battle/BattleEvents.h"
#include "battle/rules/TaskStageTarget.h"
#include "battle/skills/BattleProperty.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/GameGlobal.h"
#include "charts/notes/MusicConfigReader.h"
#include "charts/timeline/TouchScript.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/assets/AssetBundleManager.h"

namespace GameLogic {

namespace {

/// Makes one hidden bar for a long-press template, so that the first real one costs no frame.
void WarmUpRenderer(const std::string& templateName) {
    const Ref<GameObject> press = AssetBundleManager::instance().LoadFromName<GameObject>(templateName);
    // A template that is missing, or that has no controller or renderer, is passed over: warming
    // up is a help and not a condition for playing.
    const auto controller = press ? press->GetComponent<SpineActionController>() : nullptr;
    if (controller && controller->rendererPreb)
        GameObject::InstantiateInactive(*controller->rendererPreb)->transform().setPosition(Vec3(9999));
}

void WarmUpLongPresses(const std::vector<MusicData>& notes) {
    // The views point into the strings of `notes`, which outlive this set. `insert` reports true
    // for the first use of a name, so forty presses made from two templates warm up two bars.
    std::set<std::string_view> warmed;
    for (const MusicData& md : notes) {
        if (md.isLongPressType() && warmed.insert(md.noteData.prefab_name).second)
            WarmUpRenderer(md.noteData.prefab_name);
    }
}

} // namespace

// The index of the heads is built from the new notes, so the order is fixed. The judge slots are
// not rebuilt here: `InitTimeNodeOrder` has to follow, or they still describe the chart before.
void StageBattleComponent::LoadMusicData() {
    m_MusicTickData = MusicConfigReader::Instance().GetData(GetNoteJsonName());
    IndexLongPresses();
    WarmUpLongPresses(m_MusicTickData);
}

void StageBattleComponent::IndexLongPresses() {
    m_LongPressHeads.clear();
    for (const MusicData& md : m_MusicTickData) {
        // A record with a length is a head. When two share a time and a lane, `try_emplace` keeps
        // the earlier one.
        if (md.configData.length > 0)
            m_LongPressHeads.try_emplace({md.configData.time, md.isAir()}, md.objId);
    }
}

const MusicData& StageBattleComponent::GetMusicDataByIdx(int idx) const {
    static const MusicData empty;
    // The empty record is static, so the reference stays valid after the return. Callers use -1 to
    // ask for it.
    return idx >= 0 && idx < std::ssize(m_MusicTickData) ? m_MusicTickData[idx] : empty;
}

// Throws when `objId` lies outside the chart. The long-press index and the judge slots are not
// updated, so a change of time, length or lane does not reach them.
void StageBattleComponent::SetMusicData(const MusicData& md) {
    m_MusicTickData.at(md.objId) = md;
}

const MusicData& StageBattleComponent::GetLongPressHead(const MusicData& node) const {
    // A body node carries its head's time in `longPressPTick`. A node with 12.5 on the ground
    // looks up {12.5, false}, and the match must be exact, which `Decimal` keys allow.
    const auto head = m_LongPressHeads.find({node.longPressPTick, node.isAir()});
    return GetMusicDataByIdx(head != m_LongPressHeads.end() ? head->second : -1);
}

const MusicData& StageBattleComponent::GetCurMusicData(bool isAir) {
    const TimeNodeOrder* slot = FirstSlotAtTouch(isAir);
    return GetMusicDataByIdx(slot ? slot->idx : -1);
}

void StageBattleComponent::InitTimeNodeOrder() {
    m_TimeNodeOrders = JudgeIndex(m_MusicTickData);
    lastTnoIndex = m_TimeNodeOrders.lastNoteIndex();
}

JudgeIndex::Slots StageBattleComponent::GetTimeNodeByTick(Decimal tick) {
    // The index counts in whole milliseconds: 12.345 seconds become 12345.
    return m_TimeNodeOrders.At((tick * 1000).ToInt());
}

JudgeIndex::Slots StageBattleComponent::GetTimeNodeByTick(float tick) {
    return GetTimeNodeByTick(Decimal::FromFloat(tick));
}

JudgeIndex::Slots StageBattleComponent::GetAllTimeNodeByTick(Decimal tick) {
    // Rounded, because the float division may land just beside the whole number. For 1.23 seconds
    // the middle is 1230 and the range 1225 to 1234; the step at 1240 begins at 1235, so
    // neighbouring steps neither overlap nor leave a gap.
    const int middle = RoundToInt(tick.ToFloat() / 0.001f);
    return m_TimeNodeOrders.Between(middle - 5, middle + 4);
}

const TimeNodeOrder* StageBattleComponent::FirstSlotAtTouch(bool isAir) {
    const Ref<TouchScript>& sampler = GameGlobal::gTouch();
    if (!sampler)
        return nullptr;
    // The pointer returned leads into `m_TimeNodeOrders`, so it must not be kept across
    // `InitTimeNodeOrder`.
    for (const TimeNodeOrder& slot : GetTimeNodeByTick(sampler->tickTime)) {
        if (slot.isAir == isAir)
            return &slot;
    }
    return nullptr;
}

void StageBattleComponent::SetCombo(int combo, bool addCount) {
    TaskStageTarget& tally = TaskStageTarget::instance();
    // Tallied before the skill is asked, so a combo that the skill saves still counts as missed.
    if (combo == 0 && addCount)
        tally.AddComboMiss(1);
    // A skill protects short combos. With `missComboMax` at 50, a reset at combo 30 is ignored and
    // nothing is announced, while one at combo 50 goes through.
    if (combo == 0 && m_Combo < BattleProperty::instance().missComboMax)
        return;

    m_Combo = combo;
    tally.AddComboMax(combo);
    // 0 is a multiple of the interval too, so a reset has to be ruled out first.
    if (combo > 0 && combo % GameGlobal::COMBO_INTERVAL == 0)
        Announce("Battle/OnCombo10", {combo});
    Announce("Battle/OnComboChanged", {combo});
}

bool StageBattleComponent::IsAllCombo() const {
    const TaskStageTarget& tally = TaskStageTarget::instance();
    return tally.GetComboMax() >= tally.GetTotalNum();
}

} // namespace GameLogic

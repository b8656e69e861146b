/*
 * Prepares and shows the effects for hits and for the skills of the chosen character and elfin.
 * Reset makes just the skill effects that the current pair needs, and SetEffectByCharact preloads
 * the hit effects. The Show methods then switch prepared objects on or off, or take a new instance
 * from a preloaded effect. Effects of other characters and elfins stay empty, and showing them
 * does nothing. Combo and failure events end some effects that were left on.
 */
#include "battle/effects/AttackEffectManager.h"

#include "actors/character/GirlManager.h"
#include "battle/judge/GameTouchPlay.h"
#include "battle/rules/FeverManager.h"
#include "battle/stage/StageBattleComponent.h"
#include "charts/notes/MusicData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/assets/AssetBundleManager.h"
#include "runtime/effects/Effect.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/events/EventManager.h"

namespace GameLogic {

namespace {

// The rows of the tables "character" and "elfin" whose skills have something to show.
constexpr int RAMPAGE_CHARACTER = 1;
constexpr int ZOMBIA_CHARACTER = 6;
constexpr int JOKER_CHARACTER = 7;
constexpr int MISS_SAVE_ELFIN = 3;
constexpr int FAN_ROBOT_ELFIN = 4;

// How many instances Preload is asked for: hits get more than skills.
constexpr int HIT_EFFECTS_READY = 10;
constexpr int SKILL_EFFECTS_READY = 3;

// Holds the manager created last, which `instance` hands out.
struct Current {
    Handle<AttackEffectManager> manager;
};

// An empty handle is normal here, since a skill's object exists only for its own character or
// elfin.
void Show(const Handle<GameObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

// The instance starts inactive, so it can be placed and bound to a bone before it is first seen. A
// template that cannot be loaded gives an empty handle.
Handle<GameObject> MakeHidden(std::string_view name, const Handle<GameObject>& parent = nullptr) {
    const Ref<GameObject> original = AssetBundleManager::instance().LoadFromName<GameObject>(name);
    return original ? GameObject::InstantiateInactive(*original, parent) : nullptr;
}

/// The runner leaps within her skeleton while her object stands still, so an effect with a bone follower takes her
/// body.
Handle<GameObject> MakeHiddenOnRunner(std::string_view name, float height = 0) {
    // Without a runner nothing is made, so she has to exist before Reset prepares the effects.
    const Handle<GameObject> runner = GirlManager::instance().girl;
    const Handle<GameObject> object = runner ? MakeHidden(name, runner) : nullptr;
    if (!object)
        return nullptr;
    // The height is measured from the runner's own origin, as the effect is her child.
    object->transform().setLocalPosition({0, height, 0});
    if (const Handle<BoneFollower> follower = object->GetComponent<BoneFollower>())
        follower->Follow(runner->GetComponent<SkeletonAnimation>(), "body");
    return object;
}

/// An instance at its template's x.
void SpawnAtHeight(const Ref<Effect>& effect, float y) {
    // Only y is replaced; x and z stay as the instance has them.
    if (const Handle<GameObject> object = effect ? effect->CreateInstance() : nullptr) {
        const Vec3 position = object->transform().position();
        object->transform().setPosition({position.x, y, position.z});
    }
}

} // namespace

void AttackEffectManager::Describe(TypeBuilder<AttackEffectManager>& type) {
    type.Field("zombiaSkill", &AttackEffectManager::zombiaSkill);
    type.Field("pressEffect", &AttackEffectManager::pressEffect);
}

Handle<AttackEffectManager> AttackEffectManager::instance() {
    return Service<Current>().manager;
}

void AttackEffectManager::OnCreated() {
    Service<Current>().manager = this;
}

void AttackEffectManager::Reset() {
    // The elfin and the character are chosen apart from each other, so a play can have the effects
    // of both, of one or of neither.
    PrepareElfinEffects();
    PrepareCharacterEffects();
    EventManager::instance().Listen("Battle/OnComboChanged", this, [this](const EventArgs&) { OnComboChanged(); });
    EventManager::instance().Listen("Battle/OnFail", this, [this](const EventArgs&) { OnFail(); });
}

void AttackEffectManager::PrepareElfinEffects() {
    const int elfin = StageBattleComponent::instance().GetElfinIndex();
    if (elfin == FAN_ROBOT_ELFIN) {
        // Made without a parent, while its companion below is attached to the runner. ShowRecovery
        // switches both on.
        elfinRecoveryEffect = MakeHidden("elfin_fan_robot_fx_skill");
        roleRecoveryEffect = MakeHiddenOnRunner("elfin_fan_robot_fx_role_skill");
    } else if (elfin == MISS_SAVE_ELFIN) {
        carrotRobotSkillEffect = EffectManager::instance().Preload("elfin_carrot_robot_fx_skill", SKILL_EFFECTS_READY);
    }
}

void AttackEffectManager::PrepareCharacterEffects() {
    const int character = StageBattleComponent::instance().GetRoleIndex();
    if (character == JOKER_CHARACTER) {
        jokerEndSkillEffect = MakeHiddenOnRunner("joker_girl_fx_skill_end", 1.5f);
        jokerSkillEffect = MakeHiddenOnRunner("joker_girl_fx_skill", 1.5f);
    } else if (character == ZOMBIA_CHARACTER) {
        zombiaSkillEffect = MakeHiddenOnRunner("zombie_girl_fx_skill");
    } else if (character == RAMPAGE_CHARACTER) {
        rampageSkillEffect = EffectManager::instance().Preload("rampage_girl_fx_skill", SKILL_EFFECTS_READY);
    }
}

// The hero's index is not used: every character gets the same three hit effects.
void AttackEffectManager::SetEffectByCharact(int /*heroIndex*/) {
    StageBattleComponent::instance().AddObj("girl_battle_fever");
    const auto prepare = [this](JudgeResult result, std::string_view name) {
        // The number of the result is the index, and ShowPlayResult looks the effect up in the
        // same way.
        m_Effects[static_cast<int>(result)] = EffectManager::instance().Preload(name, HIT_EFFECTS_READY);
    };
    prepare(JudgeResult::Great, "girl_fx_atk_g");
    prepare(JudgeResult::Perfect, "girl_fx_atk_p");
    prepare(JudgeResult::Fever, "girl_fx_atk_c");
}

void AttackEffectManager::ShowPlayResult(JudgeResult resultCode, int idx) const {
    const MusicData& md = StageBattleComponent::instance().GetMusicDataByIdx(idx);
    // A fever replaces the look of any result passed in, so a Great and a Perfect look alike until
    // it ends.
    const JudgeResult shown = FeverManager::instance().IsOnFeverState() ? JudgeResult::Fever : resultCode;
    const float laneHeight = GameTouchPlay::IsStruckInAir(md) ? 1.28f : -1.0f;
    // A note for which isMul holds has its effect at height 0, between the air lane at 1.28 and
    // the ground at -1, whatever the lane test says.
    SpawnAtHeight(m_Effects.at(static_cast<int>(shown)), md.isMul() ? 0 : laneHeight);
}

void AttackEffectManager::ShowRecovery() const {
    Show(elfinRecoveryEffect, true);
    Show(roleRecoveryEffect, true);
}

void AttackEffectManager::ShowTopComboBonus() const {
    // The closing effect is hidden as the bonus begins, in case it is still on from an earlier
    // combo.
    Show(jokerSkillEffect, true);
    Show(jokerEndSkillEffect, false);
}

void AttackEffectManager::ShowGreatToPerfect(bool isAir) const {
    // Unlike the elfin's effect below, this one gets a fixed x and z as well as the lane's height.
    if (const Handle<GameObject> object = rampageSkillEffect ? rampageSkillEffect->CreateInstance() : nullptr)
        object->transform().setPosition({-5, isAir ? 1.25f : -0.75f, 0});
}

void AttackEffectManager::ShowMissToGreat(bool isAir) const {
    SpawnAtHeight(carrotRobotSkillEffect, isAir ? 1.3f : -0.85f);
}

// This object comes from a described field, whereas the aura below is made in code for one
// character only.
void AttackEffectManager::ShowLastChanceScreen(bool isShown) const {
    Show(zombiaSkill, isShown);
}

void AttackEffectManager::ShowLastChanceAura(bool isShown) const {
    Show(zombiaSkillEffect, isShown);
}

void AttackEffectManager::OnComboChanged() const {
    // Acts only when the combo drops to 0 while the bonus is showing. Going from 40 to 41 changes
    // nothing; a drop to 0 swaps the two effects, and a further event at 0 finds the bonus hidden
    // and does nothing.
    if (jokerSkillEffect && jokerSkillEffect->activeSelf() && StageBattleComponent::instance().GetCombo() == 0) {
        Show(jokerEndSkillEffect, true);
        Show(jokerSkillEffect, false);
    }
}

void AttackEffectManager::OnFail() const {
    // Only the part attached to the runner is hidden; the elfin's own recovery effect is left as
    // it is.
    Show(roleRecoveryEffect, false);
}

} // namespace GameLogic

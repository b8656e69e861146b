#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actors/action/BaseSpineObjectController.h"
#include "engine/core/Maths.h"

namespace Engine {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
class Skeleton;
class SkeletonAnimation;
class SpriteRenderer;
class TrackEntry;
} // namespace Engine

namespace GameLogic {

struct MusicData;
class SpineEventFactory;

/// One named action of an actor: skeleton animations, each with something to do when it completes.
struct SkeletActionData {
    static void Describe(TypeBuilder<SkeletActionData>& type);

    bool collapsed = false;        ///< Only folds the record in the designers' tools.
    bool isEndLoop = false;        ///< The last animation loops.
    bool isRandomSequence = false; ///< One animation is picked, in place of all in turn.
    bool isSelfProtect = false;    ///< It can't restart itself.
    std::string name;
    /// It plays only if the actor's level is no higher, and raises the actor's level to this.
    int protectLevel = 0;
    int spineActionKeyIndex = 0;        ///< Into `EditorData::SpineActionKeys`.
    std::vector<std::string> actionIdx; ///< The animations' names.
    std::vector<int> actionEventIdx;    ///< For each animation, an index into `EditorData::SpineEventName`.
};

/// Animates a battle actor: the runner, the boss or a note. The game never talks to a skeleton; it asks for a named
/// action, which picks the animator's state and the skeleton's animations and is repeated by the actor's synchronised
/// objects.
///
///     SpineActionController::Play(ACTION_KEYS::RUN, GIRL_ACTOR);
///
/// A missing actor, state or action is passed over in silence. The head of a long press also carries its bar here.
/// Each section below names the source file that holds it.
class SpineActionController : public Component {
public:
    using Objects = std::vector<Handle<GameObject>>;
    using Particles = std::vector<Handle<ParticleSystem>>;

    // One actor: SpineActionController.cpp

    static void Describe(TypeBuilder<SpineActionController>& type);
    /// The object controller of an action mode, by `EditorData::SpineModeName`; null, and logged, when there is none.
    static const Type* ControllerKind(int mode);

    /// Binds it to a chart index (-1 for any other actor), and adds and initialises the object controller.
    void Init(int idx);
    void OnControllerStart();

    /// With `isOverride` each animation replaces the one before it at once; without, they follow one another.
    void PlayByKey(std::string_view actionKey, bool isOverride);
    void PlayByData(const SkeletActionData& data, bool isOverride);
    /// True when the action is refused.
    bool CheckActionProtect(const SkeletActionData& data);
    int GetProtectLevel() const { return m_ProtectLevel; }
    void SetProtectLevel(int level) { m_ProtectLevel = level; }
    const std::optional<std::string>& GetCurrentActionName() const { return m_CurrentActionName; }
    void SetCurrentActionName(std::optional<std::string> name) { m_CurrentActionName = std::move(name); }
    /// The only way down for the protect level.
    void Unlock();

    // Track 0 of the skeleton. Without a skeleton these do nothing.
    Handle<SkeletonAnimation> GetSkeletonAnimation();
    void ClearTracks();
    Ref<TrackEntry> SetAnimation(std::string_view name, bool isLoop);
    Ref<TrackEntry> AddAnimation(std::string_view name, bool isLoop, float delay = 0);
    Ref<TrackEntry> CurrentEntry();
    /// 0 while nothing plays.
    float GetCurrentAnimationTime();
    void SetCurrentAnimationTime(float tick);
    std::string_view GetCurrentAnimationName();

    /// Makes live copies of these templates beside the actor. Only the first list counts.
    void SetSynchroObjects(const Objects& objs);

    // For the designers' tools. Changing an entry outside the list does nothing; reading one throws.
    void AddData(SkeletActionData data) { actionData.push_back(std::move(data)); }
    void DelData(int idx);
    void SetData(int idx, SkeletActionData data);
    const SkeletActionData& GetData(int idx) const { return actionData.at(idx); }
    int DataCount() const { return static_cast<int>(actionData.size()); }

    // Any actor, by its index or its object: SpineActionPlay.cpp

    /// `tick` is how many seconds into the action to begin. Without `isOverride`, an animator state that has not played
    /// through is left running.
    static void Play(std::string_view actionKey, int idx, float tick = 0, bool isOverride = true);
    /// `sac` and `animator` are the object's own unless given.
    static void Play(std::string_view actionKey, const Handle<GameObject>& obj, float tick = 0,
                     Handle<SpineActionController> sac = nullptr, Handle<Animator> animator = nullptr,
                     bool isOverride = true);
    /// The action alone: no animator state and no synchronised objects.
    static void PlaySkeleton(std::string_view actionKey, int idx);
    /// The animator state alone.
    static void PlayAnimator(std::string_view actionKey, int idx, int layer, float tick, bool isOverride);
    static void PlayAnimator(std::string_view actionKey, const Handle<GameObject>& obj, Handle<Animator> animator);
    /// An animation by its own name, outside the actions and their protection. Without `isOverride` it is queued.
    static void PlaySkeletonAnim(std::string_view name, int idx, bool isLoop, bool isOverride, float delay = 0);
    static std::string_view CurrentAnimationName(int idx);
    /// In the skeleton's space; zero for an unknown bone.
    static Vec3 GetBoneRealPosition(std::string_view boneName, const Handle<GameObject>& obj);
    static void SetSynchroObjectsActive(const Handle<GameObject>& obj, bool val);

    // The holding of a lane: SpineActionHold.cpp

    /// The bars of the current presses on the ground and the air lane; none when there is none.
    static Handle<SpineActionController> curPlpSac();
    static Handle<SpineActionController> curJlpSac();
    /// Starts or ends the holding of a lane: sparks, the runner's pose, the sound and the pressing flag.
    static void PlayLongPressEffect(bool isTo, bool isAir);

    // The bar of a long press: SpineActionBar.cpp

    /// Builds the bar for a press of that many seconds.
    void SetLength(Decimal time);
    /// Shows that fraction of the press as held; at 1 the bar is done.
    void Clip(float percent, JudgeResult result);
    /// Ends the bar with a burst and the key sound.
    void DestroyLongPress(JudgeResult result);
    /// Fades the bar of a failed press.
    void SetAlpha(float alpha);
    /// Lets the start marker travel with the bar again.
    void StopStar();
    bool IsLongPressDestroy() const { return m_HasDestroy; }
    bool IsLongPressAlpha() const { return m_HasAlpha; }
    /// These stop and restart the flow in the bar's material, and nothing else.
    void Pause();
    void Resume();

    // Set on the template.
    std::vector<SkeletActionData> actionData;
    int actionMode = 0;   ///< Into `EditorData::SpineModeName`.
    float startDelay = 0; ///< Seconds from a note's spawn to its hit time.
    float duration = 0;
    float lengthRate = 0; ///< The bar's scale for each second of the press.
    Handle<GameObject> rendererPreb;
    Handle<GameObject> destroyEffect;
    Handle<GameObject> clipEffect;
    float rotateRuration = 1; ///< Seconds for one turn of the bar's markers.

    /// Added by `Init`, unless the template names one of its own.
    Handle<BaseSpineObjectController> objController;

    Handle<SpineEventFactory> eventFactory; ///< Added by `Init`.

protected:
    void Update() override;
    void OnDestroyed() override;

private:
    /// The way of a bar across the stage.
    struct Mover {
        std::string id; ///< Its loop's name.
        float endPos = 0;
        float totalTime = 0;
        float showTick = 0;
    };

    const MusicData& note() const;
    Skeleton* FindSkeleton();
    void AddObjectController();
    void PlayAnimation(const SkeletActionData& data, int place, bool isLoop, bool isOverride);
    void PlayWithCopies(std::string_view actionKey, float tick, bool isOverride);
    std::vector<Handle<SpineActionController>> liveCopies() const;

    static void SwitchSparks(const Particles& sparks, bool isOn);
    void BuildStars(GameObject& bar, float barLength);
    void BuildClipEffect();
    void ShowStars(bool isShown) const;
    void StartBar();
    void MoveBar();
    void StopMover();
    void HoldStartStar(JudgeResult result);
    void Burst(JudgeResult result) const;

    int m_Idx = -1;
    int m_ProtectLevel = 0;
    std::optional<std::string> m_CurrentActionName;
    Handle<SkeletonAnimation> m_SkAnimation;
    /// The controllers of the synchronised copies; none until a list is given.
    std::optional<std::vector<Handle<SpineActionController>>> m_SyncSpineActionControllers;

    Decimal m_Length;
    Handle<Renderer> m_Renderer;
    Ref<Material> m_Mtrl;
    Handle<GameObject> m_StarHolder;
    Handle<SpriteRenderer> m_StartStar;
    Handle<SpriteRenderer> m_EndStar;
    Particles m_ClipParticles;
    std::optional<Mover> m_Mover;
    std::string m_StartName; ///< "Detached" once the start marker has been held.
    float m_StarSpeed = 0;
    bool m_HasDestroy = false;
    bool m_HasAlpha = false;
};

} // namespace GameLogic

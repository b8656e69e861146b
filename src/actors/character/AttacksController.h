#pragma once

#include <array>
#include <string_view>

#include "battle/JudgeResult.h"
#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace Engine {
class AudioSource;
}

namespace GameLogic {

class AttackEffectManager;
struct MusicData;

/// Turns a judge result into what the player sees and hears: the burst, the runner's move and the key sound.
class AttacksController : public Component {
public:
    /// Sound channels. A sound cuts the one before it on its channel, unless another channel has sounded since.
    enum class KeyAudioType {
        Hit,
        Touch,  ///< Pickups.
        Others, ///< Empty swings and jumps, and long presses.
    };

    // In place of a chart index: an empty press, and a hit that was refused.
    static constexpr int FAIL_PLAY_IDX1 = -1;
    static constexpr int FAIL_PLAY_IDX2 = -2;

    static void Describe(TypeBuilder<AttacksController>& type);
    /// The battle scene's; none outside it.
    static Handle<AttacksController> Instance();

    void ShowAttack(int id, JudgeResult resultCode, TouchAction actionType = TouchAction::SinglePress,
                    bool isContinue = false);
    /// Hands the result on to the note.
    void OnShowAttack(int idx, JudgeResult result) const;

    // The branches of `ShowAttack`.
    void ShowAttackEffect(int id, JudgeResult resultCode, bool isContinue);
    void PlayAttackAnim(int id, bool isContinue, JudgeResult result) const;
    void PlayJumpAnim();
    void PlayRandomHitNothingAnim();

    void PlayOneShot(std::string_view keyAudio, KeyAudioType audioType);
    /// The note's "_perfect" sound for a Perfect, and its "_great" sound for anything else.
    void PlayKeySound(const MusicData& note, JudgeResult result, KeyAudioType audioType);

    void BeAttacked() {}
    void ShowHurtBloom(bool /*isShow*/) {}
    void ShowRadialBlur(bool /*isShow*/) {}

    Handle<AttackEffectManager> attackAttackEffectManager;
    /// While false, hits are seen and heard but the runner does not strike.
    bool showAttackAnim = true;

protected:
    void OnCreated() override;

private:
    void AnnounceEmptyJump();

    /// The sound that each channel is playing.
    std::array<Handle<AudioSource>, 3> m_Channels;
    Handle<AudioSource> m_PreAs; ///< The last one of any channel.
};

} // namespace GameLogic

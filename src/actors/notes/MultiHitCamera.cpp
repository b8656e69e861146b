/*
 * Frames the multi-hit by tweening the main camera's size and x between fixed framings. The public
 * moves go through Move, which kills the running tween, jumps to the starting framing and animates
 * from there. Without a bound camera they show nothing.
 */
#include "actors/notes/MultiHitCamera.h"

#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace GameLogic {

void MultiHitCamera::Bind() {
    if (m_Camera)
        return;
    m_Camera = Camera::main();
    if (m_Camera)
        m_OriginSize = m_Camera->orthographicSize();
}

void MultiHitCamera::CloseIn() {
    Move(REST, CLOSE, 0.083f, Ease::OutQuad);
}

void MultiHitCamera::Punch() {
    Move(CLOSE, JOLTED, 0.0167f, Ease::OutCubic);
    // Attached after Move has assigned m_Move, so the return leg belongs to this jolt.
    m_Move.OnComplete([this] { Move(JOLTED, CLOSE, 0.0667f, Ease::InOutQuad); });
}

void MultiHitCamera::PullBack() {
    Move(CLOSE, REST, 0.083f, Ease::OutQuad);
}

void MultiHitCamera::Move(Framing from, Framing to, float seconds, Ease ease) {
    m_Move.Kill();
    if (!m_Camera)
        return;
    Show(from);
    const auto step = [this, from, to](float progress) {
        // The last step uses the target itself, free of rounding from Lerp.
        Show(progress == 1 ? to : Framing{Lerp(from.size, to.size, progress), Lerp(from.x, to.x, progress)});
    };
    m_Move = Tween::Run(m_Camera, seconds, step).SetEase(ease);
}

void MultiHitCamera::Show(Framing framing) const {
    // A rest size of 5 at CLOSE gives 5 * 0.84 = 4.2.
    m_Camera->setOrthographicSize(framing.size * m_OriginSize);
    const Vec3 position = m_Camera->transform().position();
    m_Camera->transform().setPosition({framing.x, position.y, position.z});
}

} // namespace GameLogic

#include "foundation/utils/DOTweenUtils.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Service.h"

namespace QuilloTools::DOTweenUtils {
namespace {

class PendingDelays {
public:
    /// A sequence dies once it has made its call, or when its owner kills it; either way it leaves the list here.
    std::vector<Tween>& seqs() {
        std::erase_if(m_Seqs, [](const Tween& sequence) { return !sequence.isAlive(); });
        return m_Seqs;
    }

private:
    std::vector<Tween> m_Seqs;
};

} // namespace

Tween Delay(std::function<void()> callFunc, float dt) {
    if (dt == 0) {
        callFunc();
        return {};
    }
    const Tween sequence = Tween::Sequence().AppendInterval(dt).AppendCallback(std::move(callFunc));
    Service<PendingDelays>().seqs().push_back(sequence);
    return sequence;
}

Tween Update(std::function<void()> completeFunc, std::function<bool()> stopFunc) {
    const Tween sequence = Tween::Sequence().AppendInterval(std::numeric_limits<float>::max());
    return sequence.OnUpdate([=] {
        if (!stopFunc())
            return;
        // Killed first, so that a call that throws is not made again every frame.
        const std::function<void()> complete = completeFunc;
        sequence.Kill();
        if (complete)
            complete();
    });
}

void Pause() {
    for (const Tween& sequence : Service<PendingDelays>().seqs())
        sequence.Pause();
}

void Resume() {
    for (const Tween& sequence : Service<PendingDelays>().seqs())
        sequence.Play();
}

void Kill() {
    for (const Tween& sequence : std::exchange(Service<PendingDelays>().seqs(), {}))
        sequence.Kill();
}

} // namespace QuilloTools::DOTweenUtils

/*
 * Helpers that actors share for pooled effects, health events, heights and delayed calls.
 * WhileAlive is the base of Delay: it wraps a callback in a check on its owner, and the coroutine
 * manager then runs the wrapped version.
 */
#include "actors/ActorUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/effects/EffectManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/time/CoroutineManager.h"

namespace GameLogic::ActorUtils {

void PlayDust() {
    EffectManager::instance().Play(DUST);
}

void PlayPickupEffect(std::string_view effect, bool isAir) {
    constexpr float HEIGHT = 0.94f;
    // The lanes mirror each other around zero: 0.94 in the air, -0.94 on the ground. If no effect
    // is returned, there is nothing to place.
    if (const Handle<GameObject> shown = EffectManager::instance().Play(effect))
        SetWorldY(*shown, isAir ? HEIGHT : -HEIGHT);
}

void RaiseHpGet(int hp, bool isAir) {
    EventManager::instance().Invoke(isAir ? "Battle/OnHpGetAir" : "Battle/OnHpGet", {hp});
}

void SetWorldY(const GameObject& object, float y) {
    const Vec3 position = object.transform().position();
    object.transform().setPosition({position.x, y, position.z});
}

std::function<void()> WhileAlive(const Object& owner, std::function<void()> callback) {
    // The owner is tested when the callback runs, not when it is wrapped.
    return [owner = Handle(&owner), callback = std::move(callback)] {
        if (owner)
            callback();
    };
}

TaskHandle Delay(const Object& owner, float seconds, std::function<void()> callback) {
    return CoroutineManager::instance().Delay(WhileAlive(owner, std::move(callback)), seconds);
}

} // namespace GameLogic::ActorUtils

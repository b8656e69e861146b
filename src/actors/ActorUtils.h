#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Task.h"
#include "foundation/Framework.h"

namespace Engine {
class GameObject;
}

/// Small things that several actors do alike.
namespace GameLogic::ActorUtils {

// Pooled effects.
inline constexpr std::string_view DUST = "dust_fx";
inline constexpr std::string_view HEAL = "fx_hp_ground";
inline constexpr std::string_view SCORE = "fx_score_ground";

void PlayDust();
/// At the height where items are picked up in that lane.
void PlayPickupEffect(std::string_view effect, bool isAir);
void RaiseHpGet(int hp, bool isAir);
void SetWorldY(const GameObject& object, float y);

/// The callback, made to do nothing once `owner` is destroyed.
std::function<void()> WhileAlive(const Object& owner, std::function<void()> callback);
/// A delay that stands still while the battle is paused. It is dropped with its owner, so it may capture `this`.
TaskHandle Delay(const Object& owner, float seconds, std::function<void()> callback);

} // namespace GameLogic::ActorUtils

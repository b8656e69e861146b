#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/input/Key.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The base of the assets that map named buttons to a device's keys.
class ControllerConfig : public Asset {};

template <class DeviceKey>
class ButtonMapConfig : public ControllerConfig {
public:
    const OrderedMap<std::vector<DeviceKey>>& buttonKeyEnties() const { return m_ButtonKeyEnties; }

    /// The most keys that are counted for one button.
    int maxMultPressCount = 5;

protected:
    OrderedMap<std::vector<DeviceKey>> m_ButtonKeyEnties;
};

/// For a keyboard.
class StandloneCtrlConfig : public ButtonMapConfig<Key> {
public:
    static void Describe(TypeBuilder<StandloneCtrlConfig>& type);
};

/// The buttons of a handheld's controller, as flags.
enum class SwitchButton : std::int64_t {
    // clang-format off
    A = 1 << 0, B = 1 << 1, X = 1 << 2, Y = 1 << 3,
    StickL = 1 << 4, StickR = 1 << 5, L = 1 << 6, R = 1 << 7, ZL = 1 << 8, ZR = 1 << 9, Plus = 1 << 10, Minus = 1 << 11,
    Left = 1 << 12, Up = 1 << 13, Right = 1 << 14, Down = 1 << 15,
    StickLLeft = 1 << 16, StickLUp = 1 << 17, StickLRight = 1 << 18, StickLDown = 1 << 19,
    StickRLeft = 1 << 20, StickRUp = 1 << 21, StickRRight = 1 << 22, StickRDown = 1 << 23,
    LeftSL = 1 << 24, LeftSR = 1 << 25, RightSL = 1 << 26, RightSR = 1 << 27,
    // clang-format on
};

class SwitchCtrlConfig : public ButtonMapConfig<SwitchButton> {
public:
    static void Describe(TypeBuilder<SwitchCtrlConfig>& type);
};

} // namespace GameLogic

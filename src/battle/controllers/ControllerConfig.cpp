/*
 * Describes the button maps of both devices under the same two field names, and gives the names of
 * the handheld's buttons with their flags.
 */
#include "battle/controllers/ControllerConfig.h"

#include "engine/core/TypeBuilder.h"

namespace GameLogic {

static EnumNames NamesOf(SwitchButton) {
    // The order must follow the bits of SwitchButton, because a flag is worked out from its name's
    // position alone.
    constexpr std::string_view byBit[] = {
        "A",        "B",           "X",          "Y",        "StickL",      "StickR",     "L",
        "R",        "ZL",          "ZR",         "Plus",     "Minus",       "Left",       "Up",
        "Right",    "Down",        "StickLLeft", "StickLUp", "StickLRight", "StickLDown", "StickRLeft",
        "StickRUp", "StickRRight", "StickRDown", "LeftSL",   "LeftSR",      "RightSL",    "RightSR"};
    EnumNames names;
    for (const std::string_view name : byBit)
        names.emplace_back(name, 1 << names.size());
    return names;
}

void StandloneCtrlConfig::Describe(TypeBuilder<StandloneCtrlConfig>& type) {
    type.Field("maxMultPressCount", &StandloneCtrlConfig::maxMultPressCount);
    type.Field("buttonKeyEnties", &StandloneCtrlConfig::m_ButtonKeyEnties);
}

void SwitchCtrlConfig::Describe(TypeBuilder<SwitchCtrlConfig>& type) {
    type.Field("maxMultPressCount", &SwitchCtrlConfig::maxMultPressCount);
    type.Field("buttonKeyEnties", &SwitchCtrlConfig::m_ButtonKeyEnties);
}

} // namespace GameLogic

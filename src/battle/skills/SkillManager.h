#pragma once

#include <string_view>

#include "foundation/Singleton.h"

namespace GameLogic {

class BattleProperty;

/// What a character or an elfin changes about a battle.
class ISkill {
public:
    using Changes = void (*)(BattleProperty&);

    constexpr ISkill(std::string_view uid, Changes changes) : m_Uid(uid), m_Changes(changes) {}

    /// Whose skill it is: "Character_3", "Elfin_0".
    std::string_view uid() const { return m_Uid; }
    /// Writes the skill into the battle's modifiers.
    void Apply() const;

private:
    std::string_view m_Uid;
    Changes m_Changes;
};

class SkillManager : public Singleton<SkillManager> {
public:
    /// Applies the selected character's skill and then the elfin's, which wins where both set one modifier.
    void Apply();

    /// Null when the selection has no skill.
    const ISkill* characterSkill = nullptr;
    const ISkill* elfinSkill = nullptr;
};

} // namespace GameLogic

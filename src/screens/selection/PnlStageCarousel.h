#pragma once

#include "engine/scene/Component.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// What the stage screen's actions can ask and do about the song under the cursor.
/// Content reads the two tests as the properties "isDifficulty1" to "hasDifficulty3".
class PnlStageCarousel : public Component {
public:
    static void Describe(TypeBuilder<PnlStageCarousel>& type);

    int currentSongIdx() const { return m_SelectedItemIndex; }
    void OnItemSelectedChange(int index);

    /// Whether that difficulty is the chosen one.
    template <int Difficulty>
    bool isDifficulty() const;
    /// Whether the song has a chart of that difficulty, locked or not.
    template <int Difficulty>
    bool hasDifficulty() const {
        return HasChart(Difficulty);
    }
    /// Takes a number's text. One of the three difficulties is chosen only if the song has it.
    void SetDifficulty(std::string_view value) const;

    bool ExistMap(std::string_view bmsName) const;

private:
    bool HasChart(int difficulty) const;

    int m_SelectedItemIndex = 0;
};

} // namespace GameLogic
